#include "app/ads/AdManager.h"
#include "app/services/ServicesTest.h"
#include "framework/core/AudioManager.h"

namespace app {
namespace {

using platform::LocalOfferWall;
using platform::LocalRewardVideo;
using testing::Contains;

class AdsTest : public ServicesTest {
protected:
    static constexpr int VIDEO = AdManager::VIDEO_PRODUCT_ID;
    static constexpr int WALL = AdManager::OFFER_WALL_PRODUCT_ID;

    static bool audible() { return framework::AudioManager::instance().audioEnabled(); }

    void openFreeCoins() {
        boot();
        openMore(FREE_COINS_TAB);
    }

    // Waits for the notice, checks its amount and closes it. It expects to land in the "more"
    // window, so that window has to lie beneath.
    void expectNotice(int amount) {
        player->waitForState(GAME_STATE_REWARD_AD_OPT_IN);
        EXPECT_THAT(player->texts(), Contains("You earned " + std::to_string(amount) + " coins!"));
        player->tapInto("button1", GAME_STATE_MORE);
    }

    // Reads the stored save and not the live balance, so it shows what has already been written.
    int savedCoins() { return player->storedSave()["billing"]["standardCurrencyCredits"]; }
};

TEST_F(AdsTest, AVideoPlaysInSilenceAndPaysOnlyIfItIsWatchedToTheEnd) {
    for (const Build build : {Build::GOOGLE_PLAY, Build::IOS}) {
        setup.build = build;
        openFreeCoins();
        tapRow(*player, VIDEO);
        player->run(LocalRewardVideo::SECONDS - 1);
        EXPECT_FALSE(audible());
        answer(NO);
        EXPECT_TRUE(audible());

        tapRow(*player, VIDEO);
        // Again one second short of the end: had the skipped video's time been carried over, the
        // coins would have been paid by now.
        player->run(LocalRewardVideo::SECONDS - 1);
        EXPECT_EQ(coins(), 0) << "the skipped video's time does not count for this one";
        expectNotice(LocalRewardVideo::REWARD);
        EXPECT_EQ(savedCoins(), LocalRewardVideo::REWARD);
        EXPECT_TRUE(audible());
    }
}

TEST_F(AdsTest, ElsewhereAVideoPaysWithoutANoticeAndAudioThatWasOffStaysOff) {
    boot();
    // Audio is already off before the video, so the end of the video must not turn it on.
    framework::AudioManager::instance().disableAudio();
    AdManager::instance().process(VIDEO);
    player->run(LocalRewardVideo::SECONDS + 1);
    EXPECT_EQ(coins(), LocalRewardVideo::REWARD);
    EXPECT_EQ(player->state(), GAME_STATE_MAIN_MENU);
    EXPECT_FALSE(audible());
}

TEST_F(AdsTest, NoVideoIsAnnouncedAndSilentServicesLeaveTheGamePlayable) {
    openFreeCoins();
    standIns().rewardVideo().setConduct(Conduct::FAIL);
    tapRow(*player, VIDEO);
    player->waitForState(GAME_STATE_CONTENT_NOT_AVAILABLE);
    player->tapInto("button1", GAME_STATE_MORE);

    standIns().rewardVideo().setConduct(Conduct::SILENT);
    standIns().offerWall().setConduct(Conduct::SILENT);
    // Neither service answers these taps, yet the tab bar must still work and the audio must not
    // stay off.
    tapRow(*player, VIDEO);
    tapRow(*player, WALL);
    player->tapInto("tab0", GAME_STATE_MAIN_MENU);
    EXPECT_TRUE(audible());
    EXPECT_EQ(coins(), 0);
}

TEST_F(AdsTest, PointsFromTheWallArePaidOnceAndSavedAtOnce) {
    openFreeCoins();
    tapRow(*player, WALL);
    EXPECT_NE(sheetText(), "");
    EXPECT_FALSE(audible());
    answer(NO);
    EXPECT_TRUE(audible());

    tapRow(*player, WALL);
    answer(YES);
    expectNotice(LocalOfferWall::OFFER_POINTS);
    EXPECT_EQ(savedCoins(), LocalOfferWall::OFFER_POINTS);

    standIns().offerWall().addPoints(40);
    // The game comes back twice while the same 40 points wait, but they may be paid only once.
    player->interrupt();
    player->interrupt();
    expectNotice(40);
    // A balance that is not a number must add nothing.
    standIns().offerWall().dispatch(platform::EVENT_POINTS_EARNED, "many");
    EXPECT_EQ(coins(), LocalOfferWall::OFFER_POINTS + 40);
    EXPECT_EQ(standIns().offerWall().points(), 0);
}

TEST_F(AdsTest, CoinsAreOnDiskBeforeTheWallForgetsItsPoints) {
    boot().interrupt();
    standIns().offerWall().addPoints(40);
    standIns().offerWall().dispatch(platform::EVENT_POINTS_BALANCE, 40);
    // No frame has ended since, so this is what a crash would leave behind.
    EXPECT_EQ(standIns().offerWall().points(), 0);
    EXPECT_EQ(savedCoins(), 40);
}

TEST_F(AdsTest, PointsThatWaitDuringTheStartUpAreNotLostUnderTheSave) {
    setup.save["billing"]["standardCurrencyCredits"] = 1000;
    launch();
    standIns().offerWall().addPoints(40);
    player->waitUntil("the main menu, with the game sent away and brought back every frame", [&] {
        player->interrupt();
        // Each interruption also counts towards the rating prompt, which would otherwise open in
        // the middle of the start-up.
        standIns().rating().resetConditions();
        return player->state() == GAME_STATE_MAIN_MENU;
    });
    player->tap("rightButtonC");
    expectNotice(40);
    // The 1000 coins in the save and the 40 points must both be there, so loading the save may not
    // overwrite the payment.
    EXPECT_EQ(coins(), 1040);
}

} // namespace
} // namespace app
