#pragma once

#include "platform/services/Outcome.h"

namespace platform {

/// The leaderboards of iOS. A request that cannot be made at all throws std::runtime_error.
class GameCenter {
public:
    virtual ~GameCenter() = default;

    virtual bool isSupported() const = 0;
    virtual void initialize() = 0;
    virtual void dispose() = 0;

    virtual bool isAuthenticated() const = 0;
    virtual Subscription authenticate(OutcomeHandler handler) = 0;
    virtual Subscription reportScore(double score, std::string_view category, OutcomeHandler handler) = 0;
    virtual void showLeaderboards() = 0;
};

} // namespace platform
