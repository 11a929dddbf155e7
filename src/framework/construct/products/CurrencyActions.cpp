/*
 * Pays a reward into one balance through billing, and reverses it by adding the negated value, so
 * both directions share one call.
 */
#include "framework/construct/products/CurrencyActions.h"

#include "framework/GameBase.h"
#include "framework/construct/billing/Billing.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"

namespace framework {

void ActionGiveCurrency::doAction() {
    GameBase::billing().addCredits(currencyType_, value());
}

void ActionGiveCurrency::undoAction() {
    GameBase::billing().addCredits(currencyType_, -value());
}

std::string ActionGiveCurrency::getDescription(int mode) const {
    // An amount of 0 has no wording, and ProductView::appendReward() then adds no line for it.
    if (value() == 0) {
        return {};
    }
    return describe(mode, platform::format(getText(phraseId_), formatInt(platform::toInt(value()))));
}

} // namespace framework
