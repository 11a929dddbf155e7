/*
 * Builds a row of buttons from data entries and turns a press into the spending of one unit. A
 * press runs spend(), which changes the PowerUp that PowerUpManager holds. The enabled and
 * disabled events then lead to refresh(), which copies quantity and state onto the button with the
 * same id.
 */
#include "app/hud/PowerUpBar.h"

#include "app/Constants.h"
#include "app/powerups/PowerUpManager.h"

namespace app {
namespace {

constexpr double POWER_UP_QUEUE_COLUMN_GAP = 5;

} // namespace

PowerUpBar::PowerUpBar(platform::Record entries) {
    for (const platform::Record entry : entries.items()) {
        const int id = entry["id"].integer();
        const auto graphic = add<GPowerUp>(id, entry["texture-icon"].text());
        graphic->setX(static_cast<double>(buttons_.size()) *
                      (GPowerUp::TOUCH_WIDTH + POWER_UP_QUEUE_COLUMN_GAP));
        listen(graphic->button(), platform::EVENT_TRIGGERED, [this, id] { spend(id); });
        buttons_.push_back(graphic);
    }
    // Comes after the loop, since the pivot depends on the bounds that the buttons give the row.
    alignPivot(platform::HAlign::CENTER, platform::VAlign::BOTTOM);
    for (const auto* event : {&EVENT_POWER_UP_ENABLED, &EVENT_POWER_UP_DISABLED})
        listen(PowerUpManager::instance(), *event, [this](const PowerUp& powerUp) { refresh(powerUp); });
}

void PowerUpBar::fit(double width) {
    // Leaves a gap of 5 free on either side: a row 400 wide needs 410, so a width of 205 gives a
    // scale of 0.5.
    const double needed = localBounds().width + 2 * POWER_UP_QUEUE_COLUMN_GAP;
    setScale(std::min(1.0, width / needed));
}

void PowerUpBar::refresh() {
    for (const auto& powerUp : PowerUpManager::instance().powerUps())
        refresh(*powerUp);
}

void PowerUpBar::refresh(const PowerUp& powerUp) {
    if (GPowerUp* button = buttonOf(powerUp))
        button->show(powerUp.consumableQuantity(), powerUp.enabled());
}

void PowerUpBar::onPowerUpUpdated(const PowerUp& powerUp, double progress) {
    if (GPowerUp* button = buttonOf(powerUp))
        button->setProgress(progress);
}

GPowerUp* PowerUpBar::buttonOf(const PowerUp& powerUp) const {
    const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                    [&](const auto& button) { return button->powerUpId() == powerUp.id(); });
    // Null for a power-up that is hidden from the UI or has no button here; callers then do
    // nothing.
    return powerUp.showUI() && found != buttons_.end() ? found->get() : nullptr;
}

void PowerUpBar::spend(int powerUpId) {
    // A finger that came down before a hero fell may lift after the bar has gone.
    PowerUp* powerUp = PowerUpManager::instance().getPowerUp(powerUpId);
    // A power-up that is already enabled is refused, so a second press costs nothing.
    if (!showing() || !powerUp || powerUp->enabled() || powerUp->consumableQuantity() <= 0)
        return;
    // The count drops before enabling, so a refresh set off by the enabled event shows the reduced
    // number.
    powerUp->setConsumableQuantity(powerUp->consumableQuantity() - 1);
    powerUp->setEnabled(true);
}

} // namespace app
