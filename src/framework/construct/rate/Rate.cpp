/*
 * Asks the player for a rating at launch, once the rating service says that its conditions are met
 * and this version is not yet rated. The service shows its own prompt, except in builds for the
 * Amazon store, which get a native alert whose answer is handled here. init() has to come before
 * onLaunch(), which does nothing without the service. The refusal flag travels through readSave()
 * and writeSave().
 */
#include "framework/construct/rate/Rate.h"

#include "framework/BuildConfig.h"
#include "framework/construct/Extensions.h"
#include "framework/core/Forgeline.h"
#include "framework/core/TextManager.h"
#include "platform/runtime/Host.h"
#include "platform/services/NativeAlert.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

namespace framework {
namespace {

constexpr platform::RatingPrompt::Thresholds THRESHOLDS{
    .launches = 4, .significantEvents = 0, .daysSinceInstall = 0, .daysSinceLater = 1};

// Answers are positions in the button list that showAmazonAlert() passes: "0" is rate now and "2"
// is never, so "1", later, falls to the last branch of onAmazonAnswer().
constexpr std::string_view RATE_NOW_BUTTON = "0";
constexpr std::string_view NEVER_BUTTON = "2";

} // namespace

void Rate::init() {
    texts_ = {getText("rate.t0001"), getText("rate.t0002"), getText("rate.t0003"), getText("rate.t0004"),
              getText("rate.t0005")};
    if (services().rating().isSupported()) {
        component_ = &services().rating();
        component_->create(
            {build().isAndroid() ? "" : build().appId, texts_, THRESHOLDS, build().version, build().rateUrl});
        // Leaves the moment of asking to onLaunch(), which has to choose between the two dialogs.
        component_->setAutomaticPrompting(false);
    }
}

void Rate::readSave(platform::Record save) {
    rateNever_ = save["rate"]["rateNever"].boolean();
}

void Rate::writeSave(platform::Json& save) const {
    save["rate"] = {{"rateNever", rateNever_}};
}

void Rate::onLaunch() {
    if (!component_) {
        return;
    }
    // Reported before the conditions are tested, so that the current launch counts towards them.
    component_->reportLaunch();
    if (!component_->conditionsMet() || component_->currentVersionRated()) {
        return;
    }
    if (build().store == STORE_AMAZON) {
        showAmazonAlert();
    } else {
        component_->show(texts_);
    }
}

void Rate::showAmazonAlert() {
    // An alert that is still open is not replaced by a second one.
    if (services().alert().isSupported() && !rateNever_ && !alert_.active()) {
        alert_ = services().alert().show("", texts_.title, {texts_.rateNow, texts_.later, texts_.never},
                                         [this](const std::string& button) { onAmazonAnswer(button); });
    }
}

void Rate::onAmazonAnswer(const std::string& button) {
    if (button == RATE_NOW_BUTTON) {
        // Agreeing to rate also ends the questions, since the alert itself brings back no word on
        // whether a rating followed.
        rateNever_ = true;
        Forgeline::instance().host().openUrl(build().rateUrl);
    } else if (button == NEVER_BUTTON) {
        rateNever_ = true;
    } else {
        // Starts the wait for the conditions again and leaves the flag alone, so the alert can
        // return.
        component_->resetConditions();
    }
}

} // namespace framework
