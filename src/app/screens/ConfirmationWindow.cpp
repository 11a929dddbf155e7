/*
 * Fits a dialog to its message. adjustContent works in a fixed order, since the panel's height
 * comes from the measured text and the buttons' place comes from the panel's final bounds.
 */
#include "app/screens/ConfirmationWindow.h"

#include "app/Constants.h"
#include "app/display/Layout.h"

namespace app {
namespace {

constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_PADDING = 130;
constexpr platform::Size MESSAGE_BOX{500, 400};
constexpr double MESSAGE_LIFT = 60;
constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_LIFT = 80;

} // namespace

void ConfirmationWindow::init(platform::Record) {
    buildParts(std::make_shared<framework::ExtTextField>(MESSAGE_BOX.width, MESSAGE_BOX.height, "",
                                                         FONT_1_MEDIUM, FONT_1_MEDIUM_HEIGHT),
               DIALOG_BUTTON, BUTTON_WIDTH);
}

void ConfirmationWindow::adjustContent() {
    const double scale = widthFactor();
    // In unscaled units, with the scale applied by the placing below: a text 100 high and a button
    // 60 high give 100 + 60 + 130 = 290.
    panel().setSize(PANEL_WIDTH,
                    messageField().textBounds().height + DIALOG_BUTTON.nativeHeight() + PANEL_PADDING);
    placeCentered(panel(), scale);
    placeCentered(messageField(), scale);
    messageField().setY(messageField().y() - MESSAGE_LIFT * scale);
    arrangeButtons(scale);
}

void ConfirmationWindow::arrangeButtons(double scale) {
    spreadButtons(scale, {0, panel().bounds().bottom() - BUTTON_LIFT * scale});
}

} // namespace app
