#pragma once

#include "platform/core/Event.h"

#include <string>

namespace framework {

inline constexpr platform::Event<> EVENT_SCORES_USER_AUTHENTICATION_SUCCESS{
    "EVENT_SCORES_USER_AUTHENTICATION_SUCCESS"};
inline constexpr platform::Event<> EVENT_SCORES_USER_AUTHENTICATION_FAILURE{
    "EVENT_SCORES_USER_AUTHENTICATION_FAILURE"};
inline constexpr platform::Event<> EVENT_SCORES_SCORE_REPORT_SUCCESS{"EVENT_SCORES_SCORE_REPORT_SUCCESS"};
inline constexpr platform::Event<> EVENT_SCORES_SCORE_REPORT_FAILURE{"EVENT_SCORES_SCORE_REPORT_FAILURE"};

struct ScoreSubmission {
    double value = 0;
    std::string category;
    int mode = 0;
    int level = 0;
};

/// The adaptor to a platform's leaderboard service. This base, for platforms without one, never answers.
///
/// One request is open at a time: a new one abandons the last, whose answer then sends no event.
class ScoresExt : public platform::EventDispatcher {
public:
    virtual bool isAuthenticated() const { return false; }
    virtual void authenticateUser() {}
    virtual void submitScore(double /*value*/, const ScoreSubmission& /*params*/) {}
    virtual void showLeaderboards(std::string_view /*category*/) {}
};

} // namespace framework
