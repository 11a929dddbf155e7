/*
 * Leads a score through sign-in, submission and display as queued steps, moved on by the events of
 * the platform's ScoresExt. Either success event runs the next step and either failure event
 * clears the queue. A step must therefore be answered once, and the answer may come before the
 * step returns.
 */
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
    case PLATFORM_ANDROID: return std::make_unique<ScoreloopExt>();
    case PLATFORM_IOS: return std::make_unique<GameCenterExt>();
    // The base never answers, so open stops at sign-in here, and submitQuietly does nothing
    // because isAuthenticated is false.
    default: return std::make_unique<ScoresExt>();
    }
}

} // namespace

LeaderboardFlow::LeaderboardFlow() : scoresExt_(createScoresExt()) {
    // subscriptions_ is declared last and so destroyed first, while scoresExt_ and the queue still
    // exist.
    subscriptions_.add(*scoresExt_, EVENT_SCORES_USER_AUTHENTICATION_SUCCESS,
                       [this] { pendingActions_.executeNext(); });
    subscriptions_.add(*scoresExt_, EVENT_SCORES_USER_AUTHENTICATION_FAILURE,
                       [this] { pendingActions_.clear(); });
    subscriptions_.add(*scoresExt_, EVENT_SCORES_SCORE_REPORT_SUCCESS,
                       [this] { pendingActions_.executeNext(); });
    subscriptions_.add(*scoresExt_, EVENT_SCORES_SCORE_REPORT_FAILURE, [this] { pendingActions_.clear(); });
}

void LeaderboardFlow::open(const ScoreSubmission& score) {
    // The steps copy the score because they can run long after the caller's object is gone.
    pendingActions_.start({[this] { doAuthentication(); }, [this, score] { doSubmitScore(score); },
                           [this, score] { doShowLeaderboards(score.category); }});
}

void LeaderboardFlow::submitQuietly(const ScoreSubmission& score) {
    if (scoresExt_->isAuthenticated()) {
        pendingActions_.start({[this, score] { doSubmitScore(score); }});
    }
}

void LeaderboardFlow::doAuthentication() {
    scoresExt_->authenticateUser();
}

void LeaderboardFlow::doSubmitScore(const ScoreSubmission& score) {
    // The whole submission goes along because services differ in what they use: Game Center takes
    // the category, Scoreloop the mode and level.
    scoresExt_->submitScore(score.value, score);
}

void LeaderboardFlow::doShowLeaderboards(std::string_view category) {
    scoresExt_->showLeaderboards(category);
    GameBase::extensions().flurryLogEvent(FLURRY_EVENT_LEADERBOARDS_OPENED);
}

} // namespace framework
