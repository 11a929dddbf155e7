#pragma once

#include "framework/GameConstants.h"
#include "framework/construct/products/GameAction.h"

namespace framework {

/// Adds its "value" to one of the player's balances. Undoing it takes back as much as is left.
class ActionGiveCurrency : public GameAction {
public:
    int currencyType() const { return currencyType_; }

    void doAction() override;
    void undoAction() override;
    std::string getDescription(int mode) const override;

protected:
    ActionGiveCurrency(int currencyType, std::string_view phraseId)
        : currencyType_(currencyType), phraseId_(phraseId) {}

private:
    int currencyType_;
    std::string_view phraseId_;
};

class ActionGiveStandardCurrency final : public ActionGiveCurrency {
public:
    ActionGiveStandardCurrency() : ActionGiveCurrency(STANDARD_GAME_CURRENCY, "actionable.t0007") {}
};

class ActionGivePremiumCurrency final : public ActionGiveCurrency {
public:
    ActionGivePremiumCurrency() : ActionGiveCurrency(PREMIUM_GAME_CURRENCY, "actionable.t0012") {}
};

} // namespace framework
