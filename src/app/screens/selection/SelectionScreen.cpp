/*
 * Sets up the icons, title and backdrop glide that the selection screens have in common. A derived
 * screen must call addTitle() before the first adjustContent(), which uses the title without a
 * check.
 */
#include "app/screens/selection/SelectionScreen.h"

#include "app/display/Layout.h"
#include "app/display/Widgets.h"
#include "app/screens/DialogParts.h"
#include "framework/BuildConfig.h"

namespace app {

namespace {

constexpr platform::Size TITLE_BOX{640, 80};
constexpr double TITLE_TOP = 65;
constexpr double TITLE_TOP_BELOW_BADGES = 110;
constexpr double TITLE_FONT_SIZE = FONT_1_LARGE_HEIGHT * 0.9;

} // namespace

void SelectionScreen::init(platform::Record data) {
    BackdropWindow::init(data);
    setIcon(leftButton(), "back_button_icon");
    setIcon(centerButton(), "play_button_icon");
    setIcon(rightButton(), "shop_button_icon");
    setIcon(leftButtonB(), "settings_button_icon");
    rightButtonC().setVisible(!framework::build().isBrowser());
}

void SelectionScreen::addTitle(std::string_view text) {
    title_ = add<platform::TextField>(TITLE_BOX.width, TITLE_BOX.height, text,
                                      framework::textFormat(FONT_1_LARGE, TITLE_FONT_SIZE));
    title_->setTouchable(false);
}

void SelectionScreen::adjustContent() {
    BackdropWindow::adjustContent();
    // The title moves down when there are badges to clear: at a fitFactor() of 1.5 its top is 165
    // with badges and 97.5 without.
    const double top = badges().numChildren() > 0 ? TITLE_TOP_BELOW_BADGES : TITLE_TOP;
    placeCentered(*title_, fitFactor(), top * fitFactor());
}

void SelectionScreen::show(double delay) {
    BackdropWindow::show(delay);
    // Starts the glide on showing as well, not just when the screen regains the backdrop.
    onBackdropRegained();
}

} // namespace app
