/*
 * Keeps launch counts, dates and the player's answers in the remembered memory, and uses them to
 * decide when a rating sheet goes up. A reported launch updates the record first and may then show
 * the sheet by itself; the answer is written back, where the next check reads it.
 */
#include "platform/services/local/LocalRatingPrompt.h"

#include "platform/core/Numbers.h"
#include "platform/data/Record.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace platform {
namespace {

enum PromptButton { RATE_NOW, LATER, NEVER };

} // namespace

void LocalRatingPrompt::reportLaunch() {
    // emplace leaves a date that is already there alone, so the days since install run from the
    // first launch recorded.
    memory().emplace("firstLaunch", host().now());
    memory()["launches"] = saturatingAdd(Record(memory())["launches"].integer(), 1);
    remember();
    if (automatic_ && conditionsMet() && !currentVersionRated()) {
        show(settings_.texts);
    }
}

bool LocalRatingPrompt::conditionsMet() const {
    const Record kept(memory());
    const Thresholds& needed = settings_.thresholds;
    return !kept["declined"].boolean() && kept["launches"].integer() >= needed.launches &&
           needed.significantEvents <= 0 && daysSince("firstLaunch") >= needed.daysSinceInstall &&
           daysSince("postponed") >= needed.daysSinceLater;
}

bool LocalRatingPrompt::currentVersionRated() const {
    const Record rated = Record(memory())["ratedVersion"];
    return rated.exists() && rated.text() == settings_.version;
}

void LocalRatingPrompt::show(const Texts& texts) {
    // The conduct is tested first: otherwise a show that puts up no sheet would set showing_, and
    // no answer would come to clear it.
    if (conduct() == Conduct::NORMAL && !std::exchange(showing_, true)) {
        present({texts.title,
                 texts.message,
                 {texts.rateNow, texts.later, texts.never},
                 LATER,
                 [this](int button) { onAnswer(button); }});
    }
}

void LocalRatingPrompt::resetConditions() {
    // Only the launch count starts again. An answer of "never" still stops the prompt.
    memory()["launches"] = 0;
    remember();
}

double LocalRatingPrompt::daysSince(std::string_view moment) const {
    return (host().now() - Record(memory())[moment].number()) / DAY_MILLISECONDS;
}

void LocalRatingPrompt::onAnswer(int button) {
    showing_ = false;
    if (button == RATE_NOW) {
        memory()["ratedVersion"] = settings_.version;
        host().openUrl(settings_.storePage);
    } else if (button == LATER) {
        memory()["postponed"] = host().now();
    } else {
        // This lasts: nothing here clears it, and conditionsMet stays false from now on.
        memory()["declined"] = true;
    }
    remember();
}

} // namespace platform
