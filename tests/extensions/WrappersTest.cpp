#include "extensions/AdColony.h"
#include "extensions/Scoreloop.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/services/local/LocalServices.h"
#include "support/RecordingContext.h"

#include <gmock/gmock.h>

namespace extensions {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using tests::RecordingContext;

// The recorders are put in under these ids, so a wrapper reaches its recorder only when it opens
// its context with the same one.
constexpr std::string_view VIDEO_EXTENSION = "com.tarnwick.ane.adcolony";
constexpr std::string_view SCORE_EXTENSION = "com.tarnwick.ane.scoreloop";

/// Both wrappers, each on a recording native side of its own, on a device with that operating system.
struct RecordedWrappers {
    explicit RecordedWrappers(std::string os = "Android 14") : host({.device = {std::move(os), {"en-US"}}}) {}

    // Returns a value only so that the call can initialise a member and thereby run between the
    // construction of the host and that of the wrappers.
    static bool install(HeadlessHost& host, RecordingContext& videoSide, RecordingContext& scoreSide) {
        host.standIns().replaceNativeContext(VIDEO_EXTENSION, videoSide);
        host.standIns().replaceNativeContext(SCORE_EXTENSION, scoreSide);
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the recorders outlive the host
    // and the wrappers that refer to them. Moving a wrapper above installed would make it open its
    // context before the recorder is there.
    RecordingContext videoSide;
    RecordingContext scoreSide;
    HeadlessHost host;
    bool installed = install(host, videoSide, scoreSide); // before the wrappers open their contexts
    AdColony videos{host};
    Scoreloop scores{host};
};

TEST(WrappersTest, OnlyListedStatusCodesBecomeEvents) {
    HeadlessHost host;
    AdColony videos(host);
    Scoreloop scores(host);
    // Declared before the subscriptions, so that it is still there for as long as a listener can
    // write to it.
    std::vector<std::string> heard;
    Subscriptions subscriptions;
    const auto hear = [&heard](const std::string& location) { heard.push_back(location); };
    subscriptions.add(videos, AdColonyEvent::LOG, hear);
    subscriptions.add(scores, ScoreloopEvent::TOS_ACCEPTED, hear);

    // "LOGGING" begins with the listed code "LOG", so matching by prefix would show up as an extra
    // event. Each code goes to both sides, which makes eight dispatches, of which two are heard.
    for (const char* code : {"LOG", "LOGGING", "TOS_ACCEPTED", "OTHER"}) {
        host.standIns().rewardVideo().dispatch(EVENT_NATIVE_STATUS, {code, std::string("video ") + code});
        host.standIns().scoreService().dispatch(EVENT_NATIVE_STATUS, {code, std::string("score ") + code});
    }

    EXPECT_THAT(heard, ElementsAre("video LOG", "score TOS_ACCEPTED"));
    // This trace stems from the second round, so the codes sent after it, TOS_ACCEPTED and OTHER,
    // leave no trace.
    EXPECT_EQ(host.journal().traces.back(), "[Scoreloop] score LOGGING");
}

TEST(WrappersTest, WithoutAContextCallsDoNothingAndQueriesGiveTheirDefaults) {
    HeadlessHost host;
    // With a context the zone counts as ready, so the false further down comes from the missing
    // context. The temporary is gone after this statement, which makes room for the second
    // AdColony.
    EXPECT_TRUE(AdColony(host).isVideoAdReady("zone"));

    // Has to come before the construction, which is when the context is asked for.
    host.standIns().rewardVideo().setConduct(Conduct::UNSUPPORTED);
    AdColony videos(host);
    videos.showVideoAd("zone");
    EXPECT_EQ(host.journal().traces.back(), "[AdColony] Error - Extension Context is null.");
    EXPECT_FALSE(videos.isVideoAdReady("zone"));
    EXPECT_EQ(videos.getV4VCAmount("zone"), 0);
}

// Every key is the same word, so one substring search over all traces covers both wrappers.
TEST(WrappersTest, KeysAreNeverTraced) {
    HeadlessHost host;
    AdColony(host).initialize("1.0", "secret", "secret", "secret");
    Scoreloop(host).initialize("secret", "secret");
    EXPECT_THAT(host.journal().traces, testing::Not(Contains(testing::HasSubstr("secret"))));
}

TEST(WrappersTest, EachOperationIsOneNativeCallWithItsArgumentsInOrder) {
    RecordedWrappers wrappers;
    AdColony& videos = wrappers.videos;
    Scoreloop& scores = wrappers.scores;
    // Each expected text is the side, the method and the arguments as a JSON array. Strings
    // therefore carry quotes and numbers do not: submitScore(120, 3, 0) reads "score
    // submitScore[120,3,0]".
    const std::pair<std::function<void()>, std::string> operations[] = {
        {[&] { videos.initialize("1.0", "app", "zone1", "zone2"); },
         R"(video initialize["1.0","app","zone1","zone2"])"},
        {[&] { videos.finalize(); }, "video finalize[]"},
        {[&] { videos.pause(); }, "video pause[]"},
        {[&] { videos.resume(); }, "video resume[]"},
        {[&] { videos.showVideoAd("zone1"); }, R"(video showVideoAd["zone1"])"},
        {[&] { videos.isVideoAdReady("zone1"); }, R"(video isVideoAdReady["zone1"])"},
        {[&] { videos.getV4VCAmount("zone1"); }, R"(video getV4VCAmount["zone1"])"},
        {[&] { scores.initialize("game", "secret"); }, R"(score initialize["game","secret"])"},
        {[&] { scores.finalize(); }, "score finalize[]"},
        {[&] { scores.showTermsOfService(); }, "score showTermsOfService[]"},
        {[&] { scores.isTermsOfServiceAccepted(); }, "score isTermsOfServiceAccepted[]"},
        {[&] { scores.openLeaderboards(); }, "score openLeaderboards[]"},
        {[&] { scores.submitScore(120, 3, 0); }, "score submitScore[120,3,0]"},
    };
    for (const auto& [operation, expected] : operations) {
        operation();
        // Calls of both sides go into one list, so a call to the wrong side fails the comparison
        // just as a second call does.
        std::vector<std::string> calls;
        for (const auto& [side, context] :
             {std::pair("video ", &wrappers.videoSide), {"score ", &wrappers.scoreSide}}) {
            // Taking the list out leaves the recorder empty for the next operation. Otherwise the
            // calls would pile up, and pause would be compared with both finalize and pause.
            for (const std::string& call : std::exchange(context->calls, {})) {
                calls.push_back(side + call);
            }
        }
        EXPECT_THAT(calls, ElementsAre(expected)) << "an operation makes exactly its own native call";
    }
}

TEST(WrappersTest, QueriesTurnTheNativeAnswerIntoTheirOwnType) {
    // Fractions are cut off, so 25.7 gives 25, and digits in a text are read as a number. Null and
    // a text without a number give 0.
    const std::pair<Json, int> amounts[] = {{25.7, 25}, {"25", 25}, {30, 30}, {nullptr, 0}, {"many", 0}};
    for (const auto& [answer, amount] : amounts) {
        // Built anew for each answer; the previous set is destroyed at the end of its round,
        // before the next one claims the single instance.
        RecordedWrappers wrappers;
        wrappers.videoSide.answers["getV4VCAmount"] = answer;
        EXPECT_EQ(wrappers.videos.getV4VCAmount("zone1"), amount) << "a reward of " << answer.dump();
    }
    const std::pair<Json, bool> flags[] = {{true, true}, {false, false}, {nullptr, false}};
    for (const auto& [answer, flag] : flags) {
        RecordedWrappers wrappers;
        // One answer is given to both sides, so the same table tests both boolean queries.
        wrappers.videoSide.answers["isVideoAdReady"] = answer;
        wrappers.scoreSide.answers["isTermsOfServiceAccepted"] = answer;
        EXPECT_EQ(wrappers.videos.isVideoAdReady("zone1"), flag) << "a video is ready: " << answer.dump();
        EXPECT_EQ(wrappers.scores.isTermsOfServiceAccepted(), flag) << "terms accepted: " << answer.dump();
    }
}

TEST(WrappersTest, OnlyPhonesAndTabletsAreCalledAndElsewhereQueriesGiveTheirDefaults) {
    // The text may go on after the platform's name with a version and a model, as in the iOS
    // entry. A desktop system and an empty text both count as unsupported.
    const std::pair<const char*, bool> devices[] = {
        {"Android 14", true}, {"iOS 17.2 iPhone15,2", true}, {"Linux x86_64", false}, {"", false}};
    for (const auto& [os, supported] : devices) {
        RecordedWrappers wrappers(os);
        // The answers are positive on every device, so a false or a 0 on an unsupported one can
        // only be the wrapper's own default.
        wrappers.videoSide.answers = {{"isVideoAdReady", true}, {"getV4VCAmount", 25}};
        wrappers.scoreSide.answers = {{"isTermsOfServiceAccepted", true}};
        EXPECT_EQ(wrappers.videos.isSupported(), supported) << os;
        EXPECT_EQ(wrappers.scores.isSupported(), supported) << os;

        wrappers.videos.showVideoAd("zone1");
        wrappers.scores.openLeaderboards();
        EXPECT_EQ(wrappers.videos.isVideoAdReady("zone1"), supported) << os;
        EXPECT_EQ(wrappers.videos.getV4VCAmount("zone1"), supported ? 25 : 0) << os;
        EXPECT_EQ(wrappers.scores.isTermsOfServiceAccepted(), supported) << os;
        // The three calls are showVideoAd, isVideoAdReady and getV4VCAmount; asking isSupported
        // adds none.
        EXPECT_EQ(wrappers.videoSide.calls.size(), supported ? 3U : 0U)
            << "an unsupported device is never called";
        // The two calls are openLeaderboards and isTermsOfServiceAccepted.
        EXPECT_EQ(wrappers.scoreSide.calls.size(), supported ? 2U : 0U)
            << "an unsupported device is never called";
    }
}

TEST(WrappersTest, EachListedStatusCodeBecomesItsOwnEventCarryingTheText) {
    RecordedWrappers wrappers;
    std::vector<std::string> heard;
    Subscriptions subscriptions;
    const auto listen = [&](EventDispatcher& wrapper, std::initializer_list<const StatusEvent*> events) {
        for (const StatusEvent* event : events) {
            // The pointer is captured by value, because the loop variable is gone by the time a
            // code arrives; heard lives until the end of the test and can be captured by
            // reference.
            subscriptions.add(wrapper, *event, [&heard, event](const std::string& location) {
                heard.push_back(std::string(event->name) + " at " + location);
            });
        }
    };
    listen(wrappers.videos, {&AdColonyEvent::VIDEO_AD_STARTED, &AdColonyEvent::VIDEO_AD_FINISHED,
                             &AdColonyEvent::VIDEO_AD_NOT_READY, &AdColonyEvent::LOG});
    listen(wrappers.scores,
           {&ScoreloopEvent::TOS_ACCEPTED, &ScoreloopEvent::TOS_REJECTED,
            &ScoreloopEvent::SCORE_SUBMISSION_SUCCEEDED, &ScoreloopEvent::SCORE_SUBMISSION_FAILED});

    // The first eight are the listed codes, four for each wrapper. The last three must lead to
    // nothing: one extends a listed code, one differs from it only in case and one is empty.
    const char* const codes[] = {"VIDEO_AD_STARTED",
                                 "VIDEO_AD_FINISHED",
                                 "VIDEO_AD_NOT_READY",
                                 "LOG",
                                 "TOS_ACCEPTED",
                                 "TOS_REJECTED",
                                 "SCORE_SUBMISSION_SUCCEEDED",
                                 "SCORE_SUBMISSION_FAILED",
                                 "LOGGING",
                                 "video_ad_started",
                                 ""};
    for (const char* code : codes) {
        // The text tells the sides apart. Of the 22 dispatches eight may be heard, and a code
        // handled by the wrong wrapper would appear with the other side's text.
        wrappers.videoSide.dispatch(EVENT_NATIVE_STATUS, {code, "zone1"});
        wrappers.scoreSide.dispatch(EVENT_NATIVE_STATUS, {code, "board"});
    }
    EXPECT_THAT(heard, ElementsAre("VIDEO_AD_STARTED at zone1", "VIDEO_AD_FINISHED at zone1",
                                   "VIDEO_AD_NOT_READY at zone1", "LOG at zone1", "TOS_ACCEPTED at board",
                                   "TOS_REJECTED at board", "SCORE_SUBMISSION_SUCCEEDED at board",
                                   "SCORE_SUBMISSION_FAILED at board"))
        << "each wrapper turns only its own listed codes into events";
}

TEST(WrappersTest, EachWrapperSaysWhenItOpensItsContextAndWhenThereIsNone) {
    // The conduct is set on both services before either wrapper is constructed, so it already
    // applies when they open their contexts.
    for (const Conduct conduct : {Conduct::NORMAL, Conduct::UNSUPPORTED}) {
        HeadlessHost host;
        host.standIns().rewardVideo().setConduct(conduct);
        host.standIns().scoreService().setConduct(conduct);
        AdColony videos(host);
        Scoreloop scores(host);
        if (conduct == Conduct::NORMAL) {
            // ElementsAre compares the whole journal, so any further trace during construction
            // fails the test as well.
            EXPECT_THAT(host.journal().traces, ElementsAre("[AdColony] creating AdColony context",
                                                           "[Scoreloop] creating Scoreloop context"));
        } else {
            // The creating line is written whether or not a context results. Each error directly
            // follows the line of its own wrapper, as the first constructor finishes before the
            // second begins.
            EXPECT_THAT(host.journal().traces, ElementsAre("[AdColony] creating AdColony context",
                                                           "[AdColony] Error - Extension Context is null.",
                                                           "[Scoreloop] creating Scoreloop context",
                                                           "[Scoreloop] Error - Extension Context is null."));
        }
    }
}

TEST(WrappersTest, ASecondWrapperIsRefusedAndTheFirstStaysTheInstance) {
    RecordedWrappers wrappers;
    // Gives the message of the logic_error, or "constructed" when nothing is thrown. An exception
    // of another type passes through and fails the test.
    const auto refused = [](const std::function<void()>& construct) {
        try {
            construct();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("constructed");
    };
    const std::string message = "This is a singleton, use instance, do not call the constructor directly.";
    EXPECT_EQ(refused([&] { AdColony second(wrappers.host); }), message);
    EXPECT_EQ(refused([&] { Scoreloop second(wrappers.host); }), message);
    // The failed constructions must leave the registered instance alone, which a constructor that
    // registers itself before checking would not do.
    EXPECT_EQ(&AdColony::instance(), &wrappers.videos);
    EXPECT_EQ(&Scoreloop::instance(), &wrappers.scores);

    std::string heard;
    const Subscription log =
        wrappers.videos.on(AdColonyEvent::LOG, [&heard](const std::string& text) { heard = text; });
    wrappers.videoSide.dispatch(EVENT_NATIVE_STATUS, {"LOG", "still heard"});
    EXPECT_EQ(heard, "still heard") << "the refused wrapper takes nothing from the first";
}

} // namespace
} // namespace extensions
