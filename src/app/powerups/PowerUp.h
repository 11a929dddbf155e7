#pragma once

#include "app/powerups/Upgrade.h"
#include "platform/core/Event.h"

namespace framework {
class AudioInstance;
}

namespace app {

class GameplayManager;

/// A boost that the player fires during a run: its stock, its upgrades, and the timer of its effect.
class PowerUp : public platform::EventDispatcher {
public:
    PowerUp();

    /// Takes its entry of the data file "dat08".
    void init(platform::Record entry);

    int id() const { return id_; }
    bool showUI() const { return showUI_; }
    int consumableQuantity() const { return consumableQuantity_; }
    void setConsumableQuantity(int quantity) { consumableQuantity_ = quantity; }

    /// By id. Upgrade 0 is the base strength.
    const std::vector<Upgrade>& upgrades() const { return upgrades_; }
    /// A change counts from the next use on. Unknown ids are ignored.
    void activateUpgrade(int id) { setUpgradeEnabled(id, true); }
    void deactivateUpgrade(int id) { setUpgradeEnabled(id, false); }
    /// What that upgrade adds, in words; empty for an unknown id.
    std::string getUpgradeSummary(int id) const;
    /// No stock, and nothing but the base strength.
    void erase();

    /// Whether its effect is running.
    bool enabled() const { return enabled_; }
    /// Setting the value that it has changes nothing.
    void setEnabled(bool enabled);
    /// Off, without undoing anything: for a run that is being set up anew.
    virtual void reset();
    /// Once in each frame of the run.
    void update();

protected:
    static constexpr double PERCENT = 100;

    virtual void startEffect() = 0;
    virtual void stopEffect() {}
    /// While it is on. By default it runs the timer, and calls `applyEffect` until the time is up.
    virtual void advance();
    virtual void applyEffect(double /*progress*/) {}
    /// The percentage by which the summary says that an upgrade raises the attack.
    virtual double attackPercent(const Upgrade& upgrade) const { return upgrade.attack; }

    GameplayManager& run() const { return run_; }
    /// The sum of the upgrades as they were when it was last switched on.
    const Upgrade& strength() const { return strength_; }
    void reportProgress(double progress);

private:
    bool hasUpgrade(int id) const { return id >= 0 && id < std::ssize(upgrades_); }
    void setUpgradeEnabled(int id, bool enabled);
    void applyUpgrades();

    GameplayManager& run_;
    int id_ = -1;
    bool showUI_ = false;
    int consumableQuantity_ = 0;
    std::vector<Upgrade> upgrades_;
    Upgrade strength_;

    bool enabled_ = false;
    double elapsedTime_ = 0;
    double lastUpdateDispatchTime_ = 0;
    int activationSoundId_ = -1;
    int loopSoundId_ = -1;
    framework::AudioInstance* loopSound_ = nullptr;
};

} // namespace app
