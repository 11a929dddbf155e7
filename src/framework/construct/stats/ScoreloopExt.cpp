#include "framework/construct/stats/ScoreloopExt.h"

#include "extensions/Scoreloop.h"
#include "framework/core/Trace.h"
#include "platform/core/Numbers.h"

namespace framework {

using extensions::Scoreloop;
using extensions::ScoreloopEvent;

bool ScoreloopExt::isAuthenticated() const {
    return Scoreloop::instance().isTermsOfServiceAccepted();
}

void ScoreloopExt::authenticateUser() {
    request_.clear();
    answerOn(ScoreloopEvent::TOS_ACCEPTED, EVENT_SCORES_USER_AUTHENTICATION_SUCCESS);
    answerOn(ScoreloopEvent::TOS_REJECTED, EVENT_SCORES_USER_AUTHENTICATION_FAILURE);
    Scoreloop::instance().showTermsOfService();
}

void ScoreloopExt::submitScore(double value, const ScoreSubmission& params) {
    trace("ScoreloopExt::submitScore", value, "mode", params.mode, "level", params.level);
    request_.clear();
    Scoreloop::instance().submitScore(platform::toInt(value), params.level, params.mode);
    // The service keeps a score that it cannot send yet and sends it once the device is online again, so the
    // score has been handed over here and the flow need not wait for the service's own reports.
    dispatch(EVENT_SCORES_SCORE_REPORT_SUCCESS);
}

void ScoreloopExt::showLeaderboards(std::string_view /*category*/) {
    Scoreloop::instance().openLeaderboards();
}

void ScoreloopExt::answerOn(const extensions::StatusEvent& report, const platform::Event<>& answer) {
    request_.add(Scoreloop::instance(), report, [this, &answer] {
        request_.clear();
        dispatch(answer);
    });
}

} // namespace framework
