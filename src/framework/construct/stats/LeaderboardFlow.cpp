#include "framework/construct/stats/LeaderboardFlow.h"

#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/stats/GameCenterExt.h"
#include "framework/construct/stats/ScoreloopExt.h"

namespace framework {

namespace {

std::unique_ptr<ScoresExt> createScoresExt() {
    switch (build().platform) {
    case PLATFORM_ANDROID:
        return std::make_unique<ScoreloopExt>();
    case PLATFORM_IOS:
        return std::make_unique<GameCenterExt>();
    default:
        return std::make_unique<ScoresExt>();
    }
}

} // namespace

LeaderboardFlow::LeaderboardFlow() : scoresExt_(createScoresExt()) {
    subscriptions_.add(*scoresExt_, EVENT_SCORES_USER_AUTHENTICATION_SUCCESS, [this] { onAnswer(Request::AUTHENTICATION, true); });
    subscriptions_.add(*scoresExt_, EVENT_SCORES_USER_AUTHENTICATION_FAILURE, [this] { onAnswer(Request::AUTHENTICATION, false); });
    subscriptions_.add(*scoresExt_, EVENT_SCORES_SCORE_REPORT_SUCCESS, [this] { onAnswer(Request::SCORE_REPORT, true); });
    subscriptions_.add(*scoresExt_, EVENT_SCORES_SCORE_REPORT_FAILURE, [this] { onAnswer(Request::SCORE_REPORT, false); });
}

void LeaderboardFlow::open(const ScoreSubmission& score) {
    pendingActions_.start({[this] { doAuthentication(); }, [this, score] { doSubmitScore(score); }, [this, score] { doShowLeaderboards(score.category); }});
}

void LeaderboardFlow::submitQuietly(const ScoreSubmission& score) {
    if (scoresExt_->isAuthenticated()) {
        pendingActions_.start({[this, score] { doSubmitScore(score); }});
    }
}

void LeaderboardFlow::doAuthentication() {
    awaited_ = Request::AUTHENTICATION;
    scoresExt_->authenticateUser();
}

void LeaderboardFlow::doSubmitScore(const ScoreSubmission& score) {
    awaited_ = Request::SCORE_REPORT;
    scoresExt_->submitScore(score.value, score);
}

void LeaderboardFlow::doShowLeaderboards(std::string_view category) {
    scoresExt_->showLeaderboards(category);
    GameBase::extensions().flurryLogEvent(FLURRY_EVENT_LEADERBOARDS_OPENED);
}

void LeaderboardFlow::onAnswer(Request request, bool success) {
    // A late report on an earlier flow's score must not pass for this one's sign-in.
    if (request != awaited_) {
        return;
    }
    awaited_ = Request::NONE;
    if (success) {
        pendingActions_.executeNext();
    } else {
        pendingActions_.clear();
    }
}

} // namespace framework
