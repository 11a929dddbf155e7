/*
 * Keeps the stamina gauge and shows each change on the HUD; start loads the level's rates.
 */
#include "app/gameplay/Stamina.h"

#include "app/gameplay/Consumables.h"
#include "app/hud/HUDManager.h"
#include "app/level/Level.h"

#include <algorithm>

namespace app {

void Stamina::start(const Level& level) {
    regenRate_ = level.staminaRegenRate();
    cost_ = level.staminaCost();
    penalty_ = level.staminaPenalty();
    refill();
}

void Stamina::setValue(double value) {
    value_ = value;
    HUDManager::instance().setStamina(value);
}

void Stamina::regenerate(double seconds) {
    if (value_ != 1) {
        setValue(std::min(1.0, value_ + regenRate_ * seconds));
    }
}

// The empty-lane penalty is not counted here, so spending can exceed what is left and is cut off
// at 0: 0.4 less 0.3 and a penalty of 0.2 leaves 0.
bool Stamina::allowsAttack() const {
    return value_ >= cost_ / doubler_.value;
}

void Stamina::spendOnAttack(bool laneEmpty) {
    setValue(std::max(0.0, value_ - (cost_ + (laneEmpty ? penalty_ : 0)) / doubler_.value));
}

} // namespace app
