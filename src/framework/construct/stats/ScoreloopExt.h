#pragma once

#include "extensions/NativeExtension.h"
#include "framework/construct/stats/ScoresExt.h"

namespace framework {

/// The leaderboard of Android, where accepting the service's terms counts as authentication.
class ScoreloopExt final : public ScoresExt {
public:
    bool isAuthenticated() const override;
    void authenticateUser() override;
    /// Answers success before it returns, whatever becomes of the score.
    void submitScore(double value, const ScoreSubmission& params) override;
    void showLeaderboards(std::string_view category) override;

private:
    void answerOn(const extensions::StatusEvent& report, const platform::Event<>& answer);

    platform::Subscriptions request_;
};

} // namespace framework
