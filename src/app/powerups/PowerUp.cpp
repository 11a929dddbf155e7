/*
 * Runs the life of a boost: upgrades read from data are summed into a strength when it is switched
 * on, a timer turns elapsed time into progress, and subclasses act on that through their hooks.
 * `setEnabled` is the one way in and out that starts or undoes the effect, handles the sounds and
 * tells listeners. `update` does nothing while the boost is off.
 */
#include "app/powerups/PowerUp.h"

#include "app/Constants.h"
#include "app/gameplay/GameplayManager.h"
#include "app/hud/HUDManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reversed.h"
#include "platform/data/Format.h"

#include <utility>

namespace app {
namespace {

using framework::AudioManager;

constexpr double UPDATE_DISPATCH_INTERVAL = 0.025;

int soundIdOf(platform::Record name) {
    return name.exists() ? AudioManager::instance().getAudioItemId(name.text()) : AudioManager::NO_ITEM;
}

/// Cut to a whole number, but not from 28.999... to 28.
std::string wholeNumber(double value) {
    // The slack is a factor, so it pushes negative values away from zero as well. 0.29 * 100 comes
    // out just below 29 and is lifted just above it before the cut.
    constexpr double ROUNDING_SLACK = 1 + 1e-9;
    return framework::formatInt(platform::toInt(value * ROUNDING_SLACK));
}

} // namespace

PowerUp::PowerUp() : run_(GameplayManager::instance()) {}

void PowerUp::init(platform::Record entry) {
    id_ = entry["id"].integer(-1);
    showUI_ = entry["show-ui"].isOne();
    activationSoundId_ = soundIdOf(entry["activation-sound"]);
    loopSoundId_ = soundIdOf(entry["loop-sound"]);
    for (const platform::Record element : entry["upgrades"]["upgrade"].items())
        upgrades_.push_back(Upgrade::read(element));
    activateUpgrade(0);
}

void PowerUp::setUpgradeEnabled(int id, bool enabled) {
    if (hasUpgrade(id))
        upgrades_[id].enabled = enabled;
}

void PowerUp::applyUpgrades() {
    strength_ = {};
    for (const Upgrade& upgrade : platform::reversed(upgrades_)) {
        if (upgrade.enabled)
            strength_ += upgrade;
    }
}

std::string PowerUp::getUpgradeSummary(int id) const {
    std::string summary;
    if (!hasUpgrade(id))
        return summary;

    const auto addPhrase = [&summary](std::string_view textId, double value, const std::string& shown) {
        // A figure of zero adds no phrase and no comma.
        if (value == 0)
            return;
        summary += summary.empty() ? "" : ", ";
        // Negative numbers bring their own sign, so only the plus is added.
        summary += platform::format(framework::getText(textId), value > 0 ? "+" : "", shown);
    };
    const Upgrade& upgrade = upgrades_[id];
    addPhrase("powerups.t0010", upgrade.duration, platform::format("%s", upgrade.duration));
    const std::pair<std::string_view, double> figures[] = {
        {"powerups.t0014", upgrade.health * PERCENT},
        {"powerups.t0015", attackPercent(upgrade)},
        {"powerups.t0017", upgrade.healthRegenerationRate},
        {"powerups.t0018", upgrade.elevatorSpeed * PERCENT},
        {"powerups.t0019", -upgrade.attackRate * PERCENT},
    };
    for (const auto& [textId, value] : figures)
        addPhrase(textId, value, wholeNumber(value));
    return summary;
}

void PowerUp::erase() {
    consumableQuantity_ = 0;
    for (Upgrade& upgrade : upgrades_)
        upgrade.enabled = false;
    activateUpgrade(0);
}

void PowerUp::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    // Set before the hooks run, so that a nested call with the same value returns at once.
    enabled_ = enabled;
    elapsedTime_ = 0;
    if (enabled) {
        // Must come before `startEffect`, which may already read `strength()`.
        applyUpgrades();
        startEffect();
        run_.playSound(activationSoundId_);
        loopSound_ = run_.playSound(loopSoundId_);
    } else {
        stopEffect();
        run_.cleanSound(std::exchange(loopSound_, nullptr));
    }
    // Comes last, so listeners find the effect already started or undone.
    dispatch(enabled ? EVENT_POWER_UP_ENABLED : EVENT_POWER_UP_DISABLED, *this);
}

void PowerUp::reset() {
    enabled_ = false;
    // If the run's clock starts over, an old time would hold back reports until the clock had
    // caught up with it.
    lastUpdateDispatchTime_ = 0;
    loopSound_ = nullptr;
}

void PowerUp::update() {
    if (enabled_)
        advance();
}

void PowerUp::advance() {
    const framework::Time& clock = run_.time();
    elapsedTime_ += clock.deltaTime();
    // Tested before the division, so a duration of 0 ends the effect on its first frame. Progress
    // therefore stays below 1, and subclasses do their final step in `stopEffect`.
    if (elapsedTime_ >= strength_.duration) {
        setEnabled(false);
        return;
    }
    const double progress = elapsedTime_ / strength_.duration;
    // Only the HUD is throttled; the effect itself is applied every frame.
    if (clock.time() - lastUpdateDispatchTime_ >= UPDATE_DISPATCH_INTERVAL) {
        lastUpdateDispatchTime_ = clock.time();
        reportProgress(progress);
    }
    applyEffect(progress);
}

void PowerUp::reportProgress(double progress) {
    HUDManager::instance().onPowerUpUpdated(*this, progress);
}

} // namespace app
