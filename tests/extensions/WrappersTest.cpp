#include "extensions/AdColony.h"
#include "extensions/Scoreloop.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/services/local/LocalServices.h"

#include <gmock/gmock.h>

namespace extensions {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;

TEST(WrappersTest, OnlyListedStatusCodesBecomeEvents) {
    HeadlessHost host;
    AdColony videos(host);
    Scoreloop scores(host);
    std::vector<std::string> heard;
    Subscriptions subscriptions;
    const auto hear = [&heard](const std::string& location) { heard.push_back(location); };
    subscriptions.add(videos, AdColonyEvent::LOG, hear);
    subscriptions.add(scores, ScoreloopEvent::TOS_ACCEPTED, hear);

    for (const char* code : {"LOG", "LOGGING", "TOS_ACCEPTED", "OTHER"}) {
        host.standIns().rewardVideo().dispatch(EVENT_NATIVE_STATUS, {code, std::string("video ") + code});
        host.standIns().scoreService().dispatch(EVENT_NATIVE_STATUS, {code, std::string("score ") + code});
    }

    EXPECT_THAT(heard, ElementsAre("video LOG", "score TOS_ACCEPTED"));
    EXPECT_EQ(host.journal().traces.back(), "[Scoreloop] score LOGGING");
}

TEST(WrappersTest, WithoutAContextCallsDoNothingAndQueriesGiveTheirDefaults) {
    HeadlessHost host;
    EXPECT_TRUE(AdColony(host).isVideoAdReady("zone"));

    host.standIns().rewardVideo().setConduct(Conduct::UNSUPPORTED);
    AdColony videos(host);
    videos.showVideoAd("zone");
    EXPECT_EQ(host.journal().traces.back(), "[AdColony] Error - Extension Context is null.");
    EXPECT_FALSE(videos.isVideoAdReady("zone"));
    EXPECT_EQ(videos.getV4VCAmount("zone"), 0);
}

TEST(WrappersTest, KeysAreNeverTraced) {
    HeadlessHost host;
    AdColony(host).initialize("1.0", "secret", "secret", "secret");
    Scoreloop(host).initialize("secret", "secret");
    EXPECT_THAT(host.journal().traces, testing::Not(Contains(testing::HasSubstr("secret"))));
}

} // namespace
} // namespace extensions
