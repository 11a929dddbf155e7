/*
 * Defines what a catalogue item does when it is given and when it is taken back. The class
 * registry creates an action by its registered name; the action then reads its amount from value()
 * and, where it needs one, its target from data(). doAction() and undoAction() change figures
 * owned by the gameplay, power-up, stats and store managers, and the actions here keep no record
 * of what they changed. An undo therefore works from the same value or from a fixed resting state,
 * not from a remembered one.
 */
#include "app/store/GameActions.h"

#include "app/gameplay/GameplayManager.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/store/StoreManager.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"

namespace app {

using framework::GameAction;
using platform::toInt;

namespace {

class ActionGiveRunDistanceBonus final : public ActionGiveRunBonus {
public:
    // The base class keeps the phrase id as a view, so it must be a literal or other text that
    // outlives the action.
    ActionGiveRunDistanceBonus() : ActionGiveRunBonus(&Career::runDistanceBonus, "actionable.t0009") {}
};

class ActionGiveRunStandardCurrencyBonus final : public ActionGiveRunBonus {
public:
    ActionGiveRunStandardCurrencyBonus()
        : ActionGiveRunBonus(&Career::runStandardCurrencyBonus, "actionable.t0010") {}
};

class ActionGiveRunScoreBonus final : public ActionGiveRunBonus {
public:
    ActionGiveRunScoreBonus() : ActionGiveRunBonus(&Career::runScoreBonus, "actionable.t0011") {}
};

/// Adds "value" uses to a stock. Undoing it takes back as many as are left.
class ActionGiveConsumable : public GameAction {
public:
    void doAction() override { add(toInt(value())); }
    // Undoing is adding the negative amount, so both directions pass through the same check and
    // limits in the derived class.
    void undoAction() override { add(toInt(-value())); }

protected:
    virtual void add(int quantity) const = 0;

    template <typename Kind>
    void addTo(std::vector<Kind>& kinds, std::string_view idKey, int quantity) const {
        // The id is an index into the list. A missing one becomes -1 and fails the range check, as
        // does one past the end, so the stock is left alone. std::ssize keeps the comparison
        // signed.
        if (const int id = data()[idKey].integer(-1); id >= 0 && id < std::ssize(kinds)) {
            int& stock = kinds[id].consumableQuantity;
            // The sum cannot overflow, and the stock cannot fall below zero: with 2 left, taking
            // back 3 gives -1, which is stored as 0.
            stock = std::max(platform::saturatingAdd(stock, quantity), 0);
        }
    }
};

class ActionGiveStartAheadConsumable final : public ActionGiveConsumable {
    void add(int quantity) const override {
        addTo(GameplayManager::instance().startAheads(), "startAheadId", quantity);
    }
};

class ActionGiveRezKitConsumable final : public ActionGiveConsumable {
    void add(int quantity) const override {
        addTo(GameplayManager::instance().rezkits(), "rezkitId", quantity);
    }
};

class ActionGivePowerUpConsumable final : public ActionGiveConsumable {
    void add(int quantity) const override {
        // The stock is not reached through addTo() here; the power-up manager gets the id as it
        // is, with -1 for a missing one.
        PowerUpManager::instance().addPowerUpConsumable(data()["powerUpId"].integer(-1), quantity);
    }
};

class ActionGivePowerUpUpgrade final : public GameAction {
public:
    void doAction() override { PowerUpManager::instance().activatePowerUpUpgrade(powerUpId(), upgradeId()); }
    void undoAction() override {
        PowerUpManager::instance().deactivatePowerUpUpgrade(powerUpId(), upgradeId());
    }

    std::string getDescription(int mode) const override {
        const PowerUp* powerUp = PowerUpManager::instance().getPowerUp(powerUpId());
        // An unknown power-up has no summary to show, so the description stays empty.
        return powerUp ? describe(mode, powerUp->getUpgradeSummary(upgradeId())) : std::string();
    }

private:
    int powerUpId() const { return data()["powerUpId"].integer(-1); }
    int upgradeId() const { return data()["upgradeId"].integer(-1); }
};

/// Switches a doubler on, with "value" as its factor.
class ActionGiveDoubler : public GameAction {
public:
    void doAction() override { set(GameplayManager::instance(), true, value()); }
    // The factor is set rather than multiplied, so a second doubler of the same kind replaces the
    // first one's factor. Undoing either switches the doubler off and puts the factor back to 1.
    void undoAction() override { set(GameplayManager::instance(), false, 1); }

private:
    virtual void set(GameplayManager& run, bool on, double factor) const = 0;
};

class ActionGiveCoinDoubler final : public ActionGiveDoubler {
    void set(GameplayManager& run, bool on, double factor) const override {
        run.setCoinDoublerOn(on);
        run.setCoinDoublerValue(factor);
    }
};

class ActionGiveStaminaDoubler final : public ActionGiveDoubler {
    void set(GameplayManager& run, bool on, double factor) const override {
        run.setStaminaDoublerOn(on);
        run.setStaminaDoublerValue(factor);
    }
};

/// Activates the shop's product "id", whether or not it is owned.
class ActionGiveProduct final : public GameAction {
public:
    void doAction() override {
        // The product is looked up again for each call, and an id that the shop does not know
        // gives null, which makes the action do nothing.
        if (framework::Product* gift = product()) {
            StoreManager::instance().activateProduct(*gift);
        }
    }

    void undoAction() override {
        if (framework::Product* gift = product()) {
            // Passing false asks for no save of its own, but StoreManager may still report a
            // change when no real-money product is left.
            StoreManager::instance().deactivateProduct(*gift, false);
        }
    }

private:
    framework::Product* product() const {
        return StoreManager::instance().products().find(data()["id"].integer(-1));
    }
};

} // namespace

std::string ActionGiveRunBonus::getDescription(int mode) const {
    // The value is a fraction and the phrase wants a percentage: 0.25 is shown as 25.
    const std::string percent = framework::formatInt(toInt(value() * 100));
    return describe(mode, platform::format(framework::getText(phraseId_), percent));
}

void ActionGiveRunBonus::add(double amount) const {
    // The member pointer picks which multiplier of the live career is changed, so one class serves
    // distance, currency and score.
    double& bonus = GameStatsManager::instance().career().*bonus_;
    // Bonuses add up instead of compounding: 1 with 0.1 and 0.2 added becomes 1.3. The floor of 0
    // keeps an undo from making a multiplier negative.
    bonus = std::max(bonus + amount, 0.0);
}

// The strings are the names by which actions are looked up, so renaming a class must not change
// them unless the catalogues change too. The shared base classes are left out because they cannot
// be created on their own.
void registerGameActions(framework::ClassRegistry& classes) {
    classes.add<GameAction, ActionGiveRunDistanceBonus>("app::ActionGiveRunDistanceBonus");
    classes.add<GameAction, ActionGiveRunStandardCurrencyBonus>("app::ActionGiveRunStandardCurrencyBonus");
    classes.add<GameAction, ActionGiveRunScoreBonus>("app::ActionGiveRunScoreBonus");
    classes.add<GameAction, ActionGiveStartAheadConsumable>("app::ActionGiveStartAheadConsumable");
    classes.add<GameAction, ActionGiveRezKitConsumable>("app::ActionGiveRezKitConsumable");
    classes.add<GameAction, ActionGivePowerUpConsumable>("app::ActionGivePowerUpConsumable");
    classes.add<GameAction, ActionGivePowerUpUpgrade>("app::ActionGivePowerUpUpgrade");
    classes.add<GameAction, ActionGiveCoinDoubler>("app::ActionGiveCoinDoubler");
    classes.add<GameAction, ActionGiveStaminaDoubler>("app::ActionGiveStaminaDoubler");
    classes.add<GameAction, ActionGiveProduct>("app::ActionGiveProduct");
}

} // namespace app
