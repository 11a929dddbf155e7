#pragma once

#include "framework/construct/PendingActions.h"
#include "framework/construct/stats/ScoresExt.h"

#include <memory>

namespace framework {

/// Takes a score to the platform's leaderboard service, a step for each of the service's answers. A refusal
/// or a failure ends a flow without a word, and so does the start of another.
class LeaderboardFlow {
public:
    LeaderboardFlow();

    /// Signs the player in, submits the score and shows the board.
    void open(const ScoreSubmission& score);
    /// Shows nothing, and so does nothing for a player who has not signed in.
    void submitQuietly(const ScoreSubmission& score);

private:
    void doAuthentication();
    void doSubmitScore(const ScoreSubmission& score);
    void doShowLeaderboards(std::string_view category);

    std::unique_ptr<ScoresExt> scoresExt_;
    PendingActions pendingActions_;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
