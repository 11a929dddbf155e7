#include "platform/headless/HeadlessHost.h"
#include "platform/services/local/LocalServices.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using testing::IsEmpty;

TEST(StandInsTest, TheAnalyticsFileKeepsTheNewestWholeLinesAcrossStarts) {
    HeadlessHost first;
    first.standIns().analytics().logEvent("FIRST", {});
    HeadlessHost host({.stores = first.sharedStores()});
    const std::string& file = host.stores().texts.at("analytics.jsonl");
    // The value holds a byte that is not valid UTF-8 and a line break. Neither may lose the event
    // or split its line, so two events give two lines.
    host.standIns().analytics().logEvent("SECOND", {{"broken", "\xff\n"}});
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);

    for (int index = 0; index < 100; ++index) {
        host.standIns().analytics().logEvent("E" + std::to_string(index),
                                             {{"filler", std::string(1000, 'x')}});
    }
    EXPECT_LE(file.size(), LocalAnalytics::MAX_FILE_BYTES);
    EXPECT_TRUE(Json::accept(file.substr(0, file.find('\n'))));
    EXPECT_THAT(file, testing::HasSubstr("E99"));

    host.stores().failWrites = true;
    EXPECT_NO_THROW(host.standIns().analytics().logEvent("LOST", {}));
}

TEST(StandInsTest, ALeaderboardKeepsTheBestTwentyAndOwnsUpWhenItCannot) {
    HeadlessHost host;
    host.stores().texts["game-center.json"] = R"({"joined": true})";
    host.activate();
    LocalGameCenter& board = host.standIns().gameCenter();
    const auto report = [&](double score) {
        std::optional<Outcome> answer;
        const Subscription request = board.reportScore(score, "", [&](Outcome outcome) { answer = outcome; });
        // The answer must not come from within the call, only with the next step. `request` stays
        // in scope until then.
        EXPECT_EQ(answer, std::nullopt);
        host.step();
        return answer;
    };
    // As 7 and 30 share no factor, 60 rounds report each score from 0 to 29 twice, out of order.
    // The best twenty reach from 29 down to 10 only if equal scores are kept once; with duplicates
    // they would stop at 20.
    for (int round = 0; round < 60; ++round) {
        EXPECT_EQ(report(round * 7 % 30), Outcome::SUCCEEDED);
    }
    const std::vector<int> kept =
        HeadlessHost({.stores = host.sharedStores()}).standIns().gameCenter().scores();
    EXPECT_EQ(std::tuple(kept.size(), kept.front(), kept.back()), std::tuple(20U, 29, 10));

    host.stores().failWrites = true;
    EXPECT_EQ(report(99), Outcome::FAILED);
}

TEST(StandInsTest, ADamagedMemoryCountsAsEmpty) {
    // Well-formed but nested 100,000 deep. The other texts are cut short, not an object, or hold
    // the wrong type for `points`.
    const std::string tooDeep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& damaged : std::vector<std::string>{"{", "[1]", R"({"points": {}})", tooDeep}) {
        HeadlessHost host;
        host.stores().texts = {{"offer-wall.json", damaged}, {"test-store.json", damaged}};
        host.standIns().offerWall().addPoints(5);
        EXPECT_EQ(host.standIns().offerWall().points(), 5);
        EXPECT_THAT(host.standIns().testStore().owned(), IsEmpty());
    }
}

} // namespace
} // namespace platform
