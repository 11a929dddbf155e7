/*
 * Turns Game Center's outcomes into the score events that LeaderboardFlow waits for. Sign-in and
 * score reports go through make, which holds the one open request in request_ and dispatches
 * success or failure. A request that throws a runtime_error is reported as a failure, so the
 * caller's flow ends instead of waiting.
 */
#include "framework/construct/stats/GameCenterExt.h"

#include "framework/construct/Extensions.h"
#include "framework/core/Trace.h"
#include "platform/services/GameCenter.h"
#include "platform/services/Services.h"

#include <stdexcept>

namespace framework {

using platform::Outcome;
using platform::OutcomeHandler;

bool GameCenterExt::isAuthenticated() const {
    return services().gameCenter().isAuthenticated();
}

void GameCenterExt::authenticateUser() {
    if (isAuthenticated()) {
        // This path skips make, so it has to abandon the earlier request itself; otherwise that
        // answer could send a second event.
        request_.cancel();
        dispatch(EVENT_SCORES_USER_AUTHENTICATION_SUCCESS);
        return;
    }
    make([](const OutcomeHandler& handler) { return services().gameCenter().authenticate(handler); },
         EVENT_SCORES_USER_AUTHENTICATION_SUCCESS, EVENT_SCORES_USER_AUTHENTICATION_FAILURE);
}

void GameCenterExt::submitScore(double value, const ScoreSubmission& params) {
    // Capturing by reference is enough because make calls this before submitScore returns.
    const auto report = [&](const OutcomeHandler& handler) {
        return services().gameCenter().reportScore(value, params.category, handler);
    };
    make(report, EVENT_SCORES_SCORE_REPORT_SUCCESS, EVENT_SCORES_SCORE_REPORT_FAILURE);
}

void GameCenterExt::showLeaderboards(std::string_view /*category*/) {
    try {
        services().gameCenter().showLeaderboards();
    } catch (const std::runtime_error& error) {
        trace("GameCenterExt:", error.what());
    }
}

void GameCenterExt::make(const Request& request, const platform::Event<>& success,
                         const platform::Event<>& failure) {
    request_.cancel();
    try {
        // The two events are held by reference until the answer comes, so they must outlive the
        // request, as the namespace constants do.
        request_ = request([this, &success, &failure](Outcome outcome) {
            dispatch(outcome == Outcome::SUCCEEDED ? success : failure);
        });
    } catch (const std::runtime_error& error) {
        trace("GameCenterExt:", error.what());
        dispatch(failure);
    }
}

} // namespace framework
