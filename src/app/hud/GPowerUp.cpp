/*
 * Stacks a gauge, an icon and a number over a button, and switches their look with the stock and
 * the running effect. The gauge's fill is the complement of the progress: at a progress of 0.25 it
 * is still 0.75 full.
 */
#include "app/hud/GPowerUp.h"

#include "app/Constants.h"
#include "platform/data/Format.h"

namespace app {
namespace {

constexpr double GAUGE_INSET = 6;
constexpr platform::Size QUANTITY_BOX{66, 46};

} // namespace

GPowerUp::GPowerUp(int powerUpId, std::string_view icon)
    : powerUpId_(powerUpId), button_(add<platform::Button>()),
      foreground_(hud::addImage(*this, "power_up_display_foreground")) {
    setName(platform::format("powerUp%s", powerUpId));
    foreground_->setName("gauge");
    const platform::Texture& lit = uiTexture("power_up_display_background_down");
    button_->setSkins(uiTexture("power_up_display_background_up"), lit);
    button_->setSkin(platform::Button::Look::SELECTED, lit);
    button_->setMinTouchSize(TOUCH_WIDTH, TOUCH_HEIGHT);

    foreground_->setPosition(button_->width() - GAUGE_INSET - foreground_->width(),
                             (button_->height() - foreground_->height()) / 2);
    hud::addImage(*this, icon);
    quantity_ = hud::addLine(*this, {0, 0, QUANTITY_BOX.width, QUANTITY_BOX.height}, FONT_1_MEDIUM_HEIGHT);
    quantity_->alignPivot();
    quantity_->setPosition(foreground_->bounds().center());
    show(0, false);
}

// An effect started with the last item still shows its gauge, since running alone is enough to
// keep it visible. Each call also refills the gauge, so the progress of a running effect must be
// set again afterwards.
void GPowerUp::show(int quantity, bool running) {
    hud::showNumber(*quantity_, quantity, digits_);
    setTouchable(quantity > 0 && !running);
    button_->setSelected(running);
    foreground_->setVisible(quantity > 0 || running);
    setProgress(0);
}

} // namespace app
