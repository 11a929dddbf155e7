#pragma once

#include "framework/construct/stats/ScoresExt.h"
#include "platform/services/Outcome.h"

namespace framework {

/// The leaderboard of iOS.
class GameCenterExt final : public ScoresExt {
public:
    bool isAuthenticated() const override;
    /// Answers before it returns when the player is signed in already.
    void authenticateUser() override;
    void submitScore(double value, const ScoreSubmission& params) override;
    void showLeaderboards(std::string_view category) override;

private:
    using Request = std::function<platform::Subscription(platform::OutcomeHandler)>;

    /// A request that cannot be made has failed.
    void make(const Request& request, const platform::Event<>& success, const platform::Event<>& failure);

    platform::Subscription request_;
};

} // namespace framework
