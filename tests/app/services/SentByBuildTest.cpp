#include "app/gameplay/GameplayManager.h"
#include "app/services/ServicesTest.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/states/StateManager.h"
#include "platform/data/Bytes.h"
#include "platform/data/Format.h"
#include "support/RecordingContext.h"

namespace app {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// What the game hands to the outside services in each build, as the stand-ins took it.
class SentByBuildTest : public ServicesTest {
protected:
    static constexpr int BEST_FLOORS = 99;
    /// The Android leaderboard service reads the game's id from this file.
    static constexpr std::string_view PROPERTIES_FILE = "assets/scoreloop.properties";
    // The leading line break ties the match to the start of a line, so a longer key that merely
    // ends in game.id is not taken. It also means that the key cannot stand on the file's first
    // line.
    static constexpr std::string_view GAME_ID_KEY = "\ngame.id = ";

    // Puts the six fields into one list, so that a single ElementsAre compares a whole post and
    // names the field that differs.
    static std::vector<std::string> fieldsOf(const platform::FeedPost& post) {
        return {post.name, post.caption, post.message, post.description, post.link, post.picture};
    }

    // Sends the event straight to the gameplay manager, so no run has to be played. The half
    // second after it gives the scores time to go out.
    void endLevel() {
        GameplayManager::instance().dispatch(EVENT_LEVEL_ENDED, LEVEL_END_REASON_DIED);
        player->run(0.5);
    }

    /// The scores that either leaderboard has been sent.
    std::vector<int> scoresSent() {
        // Copies the Android list and appends the iOS one, so a test needs no case for each build.
        // A score sent to the wrong service would be counted as well.
        std::vector<int> sent = standIns().scoreService().sent();
        const std::vector<int>& fromIos = standIns().gameCenter().sent();
        sent.insert(sent.end(), fromIos.begin(), fromIos.end());
        return sent;
    }
};

TEST_F(SentByBuildTest, PostsCarryTheStoresPictureAndLinkAndTheRunsFiguresInTheirOwnUnits) {
    const std::pair<Build, std::string_view> builds[] = {
        {Build::GOOGLE_PLAY, "android_google_play"},
        {Build::AMAZON, "android_amazon"},
        {Build::IOS, "ios_apple_app_store"},
    };
    for (const auto& [build, storeFolder] : builds) {
        setup.build = build;
        boot();
        const std::string& link = framework::build().storeAppUrl;
        openMore(SOCIAL_TAB);
        // This first post takes two answers, while the one from the results further down takes
        // only one, as the login is made by then.
        tapRow(*player, POST);
        answer(YES);
        answer(YES);
        tapRow(*player, TWEET);
        answer(YES);

        GameStatsManager& stats = GameStatsManager::instance();
        // The figures are set before the results open. Each has something to cut off: 14.5 floors
        // read as 14, and 65.4 seconds read as 01:05.
        stats.setRunDistance(10000); // 14.5 floors
        stats.addStandardCurrency(345);
        stats.addTime(65.4);
        framework::GameBase::states().pushState(GAME_STATE_LEVEL_END, {{"reason", LEVEL_END_REASON_DIED}});
        player->tap("facebookButton");
        answer(YES);
        player->tap("twitterButton");
        answer(YES);

        const auto& posts = standIns().social().posts();
        // An ASSERT, because both posts are indexed below.
        ASSERT_EQ(posts.size(), 2U);
        const std::string picture =
            platform::format("/projects/graveshaft/%s/facebook/icon_128x128.jpg", storeFolder);
        EXPECT_THAT(posts[0].picture, EndsWith(picture)) << "each store has a picture of its own";
        const std::string gamePost =
            "Three heroes, one elevator and far too many passengers. Come and hold the door.";
        // The picture is compared with itself here, since its ending was checked above. For the
        // second post the same value does test something: both posts must carry one picture.
        EXPECT_THAT(fieldsOf(posts[0]),
                    ElementsAre("Graveshaft", "Going down?", "", gamePost, link, posts[0].picture));
        EXPECT_THAT(fieldsOf(posts[1]),
                    ElementsAre("Graveshaft", "Going down?", "",
                                "Floors: 14. Coins: 345. Time in the elevator: 01:05. Take the stairs if "
                                "you can't beat that.",
                                link, posts[0].picture))
            << "whole floors, and the time in minutes and seconds";
        EXPECT_THAT(standIns().social().tweets(),
                    ElementsAre("Stuck in an elevator with the undead, and enjoying it. #Graveshaft " + link,
                                "Floors: 14. Coins: 345. Brains: still mine. #Graveshaft " + link));
        EXPECT_THAT(serviceCalls(), Contains("[social] logIn user_likes,user_photos"))
            << "the login asks for what the like's check reads";
    }
}

TEST_F(SentByBuildTest, OnlyAndroidAsksTheOfferWallForItsPointsOnComingBackAndAtTheMoreWindow) {
    // Of the two requests, one belongs to the interruption and one to the opening of the more
    // window.
    const std::pair<Build, std::size_t> builds[] = {
        {Build::GOOGLE_PLAY, 2}, {Build::AMAZON, 2}, {Build::IOS, 0}, {Build::BROWSER, 0}};
    for (const auto& [build, requests] : builds) {
        setup.build = build;
        boot();
        // Called only to empty the traces, so that requests made while booting are not counted.
        serviceCalls();
        player->interrupt();
        framework::GameBase::states().pushState(GAME_STATE_MORE);
        player->waitForState(GAME_STATE_MORE);
        const std::vector<std::string> calls = serviceCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "[offer-wall] balance requested"), requests);
    }
}

TEST_F(SentByBuildTest, ALevelEndSendsTheBestDistanceOnlyForAPlayerWhoIsSignedIn) {
    const std::pair<Build, std::vector<int>> builds[] = {
        {Build::GOOGLE_PLAY, {BEST_FLOORS, BEST_FLOORS}},
        {Build::AMAZON, {BEST_FLOORS, BEST_FLOORS}},
        {Build::IOS, {BEST_FLOORS, BEST_FLOORS}},
        {Build::BROWSER, {}},
    };
    for (const auto& [build, sentAfterSigningIn] : builds) {
        setup.build = build;
        // The best is stored as a distance of 99.9 floors and has to be sent as 99, which shows
        // that the part floor is dropped and not rounded up. It is set before booting, as the game
        // loads its save then.
        setup.save["stats"]["levelStats"] = {{{"MAX_distance", (BEST_FLOORS + 0.9) * FLOOR_HEIGHT}}};
        boot();
        endLevel();
        EXPECT_THAT(scoresSent(), IsEmpty()) << "a player who has not signed in is sent nothing";

        // Asking for the leaderboards is what brings up the sign-in. The first answer accepts it,
        // and the second deals with the board that opens after it.
        GameStatsManager::instance().openLeaderboards();
        if (build != Build::BROWSER) { // Where there is no leaderboard, nothing asks.
            answer(YES);
            answer(NO); // closes the board
        }
        endLevel();
        EXPECT_EQ(scoresSent(), sentAfterSigningIn)
            << "signing in sends the best once, and so does every level end after it";
    }
}

TEST_F(SentByBuildTest, TheAndroidLeaderboardIsStartedWithTheGameIdOfItsPropertiesFile) {
    for (const Build build : tools::player::ALL_BUILDS) {
        tests::RecordingContext scoreSide;
        setup.build = build;
        // The context has to be replaced before the game starts, because the initialize call is
        // made during booting.
        setup.prepare = [&scoreSide](platform::HeadlessHost& host) {
            host.standIns().replaceNativeContext("com.tarnwick.ane.scoreloop", scoreSide);
        };
        boot();
        const std::string properties(platform::asText(player->host().files().read(PROPERTIES_FILE)));
        const std::size_t idStart = properties.find(GAME_ID_KEY) + GAME_ID_KEY.size();
        // Takes the text from behind the key up to the next line break. For a line "game.id = abc"
        // that gives "abc", without the break.
        const std::string gameId = properties.substr(idStart, properties.find('\n', idStart) - idStart);
        ASSERT_FALSE(gameId.empty());
        // The recorder writes a call as its name followed by its arguments as a JSON array, so the
        // expected text is built the same way: initialize["id","secret"].
        const std::vector<std::string> started = {
            "initialize" + nlohmann::json{gameId, framework::build().scoreloopGameSecret}.dump()};
        EXPECT_EQ(scoreSide.calls, build == Build::GOOGLE_PLAY || build == Build::AMAZON
                                       ? started
                                       : std::vector<std::string>{})
            << "only Android has this service";
    }
}

} // namespace
} // namespace app
