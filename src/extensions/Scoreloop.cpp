/*
 * Sends leaderboard requests to the native functions of the same names and reads the
 * terms-of-service answer directly from the call. Results of showing the terms and of submitting a
 * score come later, as the events in SCORE_EVENTS.
 */
#include "extensions/Scoreloop.h"

#include "platform/data/Record.h"

#include <nlohmann/json.hpp>

namespace extensions {

using platform::Json;

namespace {

constexpr std::array SCORE_EVENTS{&ScoreloopEvent::TOS_ACCEPTED, &ScoreloopEvent::TOS_REJECTED,
                                  &ScoreloopEvent::SCORE_SUBMISSION_SUCCEEDED,
                                  &ScoreloopEvent::SCORE_SUBMISSION_FAILED};

} // namespace

Scoreloop::Scoreloop(platform::Host& host)
    : NativeExtension(host, "Scoreloop", "com.tarnwick.ane.scoreloop", SCORE_EVENTS) {}

void Scoreloop::initialize(std::string_view appId, std::string_view appSecret) {
    call("initialize", Json::array({appId, appSecret}));
}

void Scoreloop::finalize() {
    call("finalize");
}

void Scoreloop::showTermsOfService() {
    call("showTermsOfService");
}

bool Scoreloop::isTermsOfServiceAccepted() const {
    return platform::Record(call("isTermsOfServiceAccepted")).boolean();
}

void Scoreloop::openLeaderboards() {
    call("openLeaderboards");
}

// The three ints travel without names, so their order is part of the agreement with the native
// function.
void Scoreloop::submitScore(int score, int level, int mode) {
    call("submitScore", Json::array({score, level, mode}));
}

// LOGGING is not in SCORE_EVENTS, so it ends up here and goes to the host's log instead of to
// listeners. Other unlisted codes are ignored.
void Scoreloop::onOtherStatus(const platform::NativeStatus& status) {
    if (status.code == "LOGGING") {
        trace(status.text);
    }
}

} // namespace extensions
