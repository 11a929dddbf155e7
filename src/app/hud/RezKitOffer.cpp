/*
 * Offers two buttons side by side and reports the one pressed as an event on the dispatcher given
 * at construction. show() must come first for each offer: it picks the label, enables or greys out
 * the use button and reveals the row. setSecondsLeft() then rewrites that label as time runs down.
 * Either press hides the row again.
 */
#include "app/hud/RezKitOffer.h"

#include "app/Constants.h"
#include "app/hud/HUDManager.h"
#include "app/hud/HudParts.h"
#include "framework/core/TextManager.h"
#include "platform/data/Format.h"
#include "platform/ui/SlicedImage.h"

namespace app {
namespace {

using framework::getText;
using platform::Button;

constexpr std::string_view STR_GIVE_UP = "gameplay.t0400";
constexpr std::string_view STR_USE_REZKIT = "gameplay.t0401";
constexpr std::string_view STR_NO_REZKITS = "gameplay.t0402";

constexpr double DISMISS_WIDTH = 190;
constexpr double USE_WIDTH = 350;
constexpr double GAP = 20;
// 190 + 20 + 350 = 560, so the pivot set in the constructor lies at 280.
constexpr double TOTAL_WIDTH = DISMISS_WIDTH + GAP + USE_WIDTH;
constexpr double INSET = 15;
constexpr double SKIN_CAP = 14;
constexpr double SKIN_MIDDLE = 26;
constexpr std::size_t LONGEST_LABEL = 64;

// Joins skin and look into a texture name: "store_action_button_1" and "_up" give
// "store_action_button_1_up". The slicing lets one texture serve buttons of different widths.
platform::SlicedTexture slices(std::string_view skin, std::string_view look) {
    return platform::SlicedTexture::horizontal(uiTexture(std::string(skin).append(look)), SKIN_CAP,
                                               SKIN_MIDDLE);
}

} // namespace

RezKitOffer::RezKitOffer(platform::EventDispatcher& events) : events_(events) {
    addButton("rezkitDismissButton", "store_action_button_1", DISMISS_WIDTH, EVENT_REZKIT_USE_DISMISSED)
        ->setLabel(getText(STR_GIVE_UP));
    useButton_ = addButton("rezkitUseButton", "store_action_button_2", USE_WIDTH, EVENT_REZKIT_USE_SELECTED);
    useButton_->setX(DISMISS_WIDTH + GAP);
    useButton_->setIcon(uiTexture("rezkit_use_icon"));
    useButton_->setGap(INSET);
    setPivot(TOTAL_WIDTH / 2, 0);
    // Room is taken once, because label_ is formatted again on every countdown call.
    label_.reserve(LONGEST_LABEL);
}

std::shared_ptr<Button> RezKitOffer::addButton(std::string_view name, std::string_view skin, double width,
                                               const platform::Event<>& answer) {
    auto button = add<Button>();
    button->setName(name);
    button->setSkins(slices(skin, "_up"), slices(skin, "_down"));
    button->setLabelFormat(hud::font(FONT_1_MEDIUM_HEIGHT));
    button->setPadding({.right = INSET, .left = INSET});
    button->setWidth(width);
    // The handler keeps a reference to `answer`, so the event passed in must outlive the button.
    listen(*button, platform::EVENT_TRIGGERED, [this, &answer] {
        // Hides before dispatching, so a listener that calls show() in response is not undone.
        setVisible(false);
        events_.dispatch(answer);
    });
    return button;
}

void RezKitOffer::fit(double width) {
    // Half a gap stays free on either side: 560 + 20 = 580, so a width of 290 gives a scale of
    // 0.5.
    setScale(std::min(1.0, width / (TOTAL_WIDTH + GAP)));
}

void RezKitOffer::show(bool inStock) {
    // The dash holds the place of the seconds until setSecondsLeft() supplies a number.
    platform::formatInto(label_, getText(inStock ? STR_USE_REZKIT : STR_NO_REZKITS), "-");
    useButton_->setLabel(label_);
    // Aligned left, the label stands still while its number changes.
    useButton_->setAlign(inStock ? platform::HAlign::LEFT : platform::HAlign::CENTER,
                         platform::VAlign::CENTER);
    useButton_->setEnabled(inStock);
    useButton_->setDesaturated(!inStock);
    setVisible(true);
}

void RezKitOffer::setSecondsLeft(int seconds) {
    // The enabled state doubles as the record of what show() was told. Without this check the
    // countdown would overwrite the label for an empty stock.
    if (!useButton_->isEnabled())
        return;
    platform::formatInto(label_, getText(STR_USE_REZKIT), seconds);
    // Calls within the same second give the same text and leave the button untouched.
    if (label_ != useButton_->label())
        useButton_->setLabel(label_);
}

} // namespace app
