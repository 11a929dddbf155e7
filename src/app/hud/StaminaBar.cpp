/*
 * Draws a gauge whose fill is itself the stored stamina value, and pulses a glow behind it on
 * warn(). The glow's visibility is the only record that a warning is running, so reset(), warn()
 * and the tween's completion all keep it in step. reset() also places the icon, and so must run
 * before left() is used.
 */
#include "app/hud/StaminaBar.h"

namespace app {
namespace {

constexpr double ICON_GAP = 2;
constexpr double PULSE_SECONDS = 0.2;
constexpr double PULSE_SCALE = 1.1;
constexpr int PULSE_COUNT = 3;

} // namespace

StaminaBar::StaminaBar(platform::TweenScheduler& scheduler)
    : scheduler_(scheduler), glow_(hud::addImage(*this, "stamina_warning_glow")),
      background_(hud::addImage(*this, "stamina_bar_background")),
      foreground_(hud::addImage(*this, "stamina_bar_foreground")),
      icon_(hud::addImage(*this, "stamina_icon")) {
    setName("staminaBar");
    glow_->setName("warningGlow");
    foreground_->setName("gauge");
    icon_->setName("icon");
    // Puts the right edge at x = 0, so the bar grows to the left of its origin.
    background_->setX(-background_->width());
    const platform::Point center = background_->bounds().center();
    foreground_->setX(center.x - foreground_->width() / 2);
    glow_->alignPivot();
    glow_->setPosition(center);
}

void StaminaBar::reset(bool doubled) {
    icon_->setTexture(uiTexture(doubled ? "stamina_icon_x2" : "stamina_icon"));
    // Measured after the texture change, as the two icons may differ in width. A background 200
    // wide and an icon 40 wide give -200 - 2 - 40 = -242.
    icon_->setX(background_->x() - ICON_GAP - icon_->width());
    setStamina(1);
    glow_->setVisible(false);
    // Stops a pulse left from the last run, which would otherwise go on scaling the hidden glow.
    pulse_.unschedule();
}

void StaminaBar::warn() {
    if (warning())
        return;
    glow_->setVisible(true);
    // Every warning grows from nothing, whatever scale the last one ended at.
    glow_->setScale(0);
    scheduler_.add(
        pulse_.reset(*glow_, PULSE_SECONDS).scaleTo(PULSE_SCALE).repeat(PULSE_COUNT).onComplete([this] {
            glow_->setVisible(false);
        }));
}

} // namespace app
