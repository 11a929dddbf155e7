#pragma once

#include "app/stats/Career.h"
#include "framework/construct/products/GameAction.h"

namespace framework {
class ClassRegistry;
}

namespace app {

/// Adds the game's own actions, which the catalogues name. An action that names a start-ahead, rez kit,
/// power-up or product which does not exist does nothing.
void registerGameActions(framework::ClassRegistry& classes);

/// Adds its "value" to one of the multipliers of what a run counts.
class ActionGiveRunBonus : public framework::GameAction {
public:
    void doAction() override { add(value()); }
    void undoAction() override { add(-value()); }
    std::string getDescription(int mode) const override;

protected:
    ActionGiveRunBonus(double Career::*bonus, std::string_view phraseId)
        : bonus_(bonus), phraseId_(phraseId) {}

private:
    void add(double amount) const;

    double Career::*bonus_;
    std::string_view phraseId_;
};

} // namespace app
