/*
 * Builds rows with a label on the left and a control on the right. Each public method prepares one
 * kind of control and hands it to addRow(), which names it, places it and counts the row, so the
 * order of calls is the order on screen. Values stay with the caller: controls reach them through
 * the functions passed in.
 */
#include "app/settings/SettingsPanel.h"

#include "app/display/Widgets.h"
#include "app/screens/DialogParts.h"
#include "framework/core/ExtSlider.h"
#include "framework/core/TextManager.h"
#include "framework/states/StateActions.h"

namespace app {

using framework::getText;
using platform::SlicedTexture;

namespace {

constexpr platform::Rect FIRST_LABEL{20, 50, 310, 64};
constexpr double CONTROL_LEFT = 370;
constexpr double TOGGLE_WIDTH = 120;
constexpr double SLIDER_WIDTH = 220;
constexpr double SLIDER_STEP = 0.01;
constexpr double SLIDER_PAGE = 0.1;
constexpr double BUTTON_WIDTH = 230;
constexpr double TEXT_INDENT = 5;

SlicedTexture toggleSkin(std::string_view name) {
    return SlicedTexture::horizontal(uiTexture(name), 12, 22);
}

std::shared_ptr<platform::TextField> makeLine(double width, std::string_view text, platform::HAlign align) {
    auto line = std::make_shared<platform::TextField>(width, FIRST_LABEL.height, text, mediumFormat());
    line->setHAlign(align);
    line->setWordWrap(false);
    return line;
}

} // namespace

void SettingsPanel::addToggle(const Row& row, const std::function<bool()>& isOn,
                              const std::function<void(bool)>& setOn) {
    auto toggle = std::make_shared<framework::ExtButton>();
    toggle->setSkins(toggleSkin("toggle_thumb_up"), toggleSkin("toggle_thumb_down"));
    toggle->setLabelFormat(mediumFormat());
    toggle->setUseHandCursor(true);
    toggle->setWidth(TOGGLE_WIDTH);
    // The button is captured by reference because it holds the listener that owns this closure; a
    // shared pointer would form a cycle and keep it alive. isOn is copied, since the parameter may
    // be a temporary.
    const auto showState = [&button = *toggle, isOn] {
        button.setLabel(getText(isOn() ? "settings.t0010" : "settings.t0011"));
    };
    showState();
    listen(*toggle, platform::EVENT_TRIGGERED, [isOn, setOn, showState] {
        // The state is read afresh on each tap, and read again for the label, so the label shows
        // what was really stored even if it was changed elsewhere.
        setOn(!isOn());
        showState();
    });
    addRow(row, toggle);
}

void SettingsPanel::addSlider(const Row& row, double value, const std::function<void(double)>& setValue) {
    auto slider = std::make_shared<framework::ExtSlider>();
    slider->setTrackSkin(std::make_shared<platform::SlicedImage>(
        SlicedTexture::horizontal(uiTexture("slider_tracker_up"), 14, 7)));
    slider->setThumbSkins(makeImage("slider_thumb_up"), makeImage("slider_thumb_down"));
    slider->setUseHandCursor(true);
    slider->setWidth(SLIDER_WIDTH);
    slider->setStep(SLIDER_STEP);
    slider->setPage(SLIDER_PAGE);
    // Set before the listener is attached, so that showing the initial value does not call
    // setValue.
    slider->setValue(value);
    listen(*slider, platform::EVENT_CHANGE, [&moved = *slider, setValue] { setValue(moved.value()); });
    addRow(row, slider);
}

void SettingsPanel::addStateButton(const Row& row, std::string_view textId, std::string_view skin,
                                   std::string_view stateId) {
    // A copy, so the other users of DIALOG_BUTTON keep their skin.
    ButtonStyle style = DIALOG_BUTTON;
    style.name = skin;
    const auto button = makeActionButton(row.controlName, style, BUTTON_WIDTH);
    // addRow() places a control by its top left corner, so the pivot has to be there.
    button->setPivot(0, 0);
    button->setLabel(getText(textId));
    button->setTriggerAction(std::make_shared<framework::ActionPushGameState>(stateId));
    addRow(row, button);
}

void SettingsPanel::addText(const Row& row, std::string_view text) {
    const auto line = makeLine(BUTTON_WIDTH, text, platform::HAlign::LEFT);
    addRow(row, line);
    // Must follow addRow(), which sets x to CONTROL_LEFT and would undo the indent.
    line->setX(CONTROL_LEFT + TEXT_INDENT);
}

void SettingsPanel::addRow(const Row& row, const platform::DisplayObjectPtr& control) {
    // With a pitch of 100 and two rows present, the new one starts at 50 + 200 = 250, and the
    // count becomes 3.
    const double top = FIRST_LABEL.y + rowPitch_ * rowCount_++;
    const auto label = makeLine(FIRST_LABEL.width, getText(row.labelTextId), platform::HAlign::RIGHT);
    label->setPosition(FIRST_LABEL.x, top);
    addChild(label);

    control->setName(row.controlName);
    // Centres the control on the label, so its height must be settled before this call: 40 high
    // sits 12 below the row's top, and 80 high starts 8 above it.
    control->setPosition(CONTROL_LEFT, top + (FIRST_LABEL.height - control->height()) / 2);
    addChild(control);
}

} // namespace app
