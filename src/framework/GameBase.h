#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/Container.h"

namespace framework {

class Ads;
class Billing;
class Extensions;
class GameAction;
class Social;
class StateManager;
class Stats;
class Store;

using GameActions = std::vector<std::unique_ptr<GameAction>>;

/// Sent by a manager to have the game root do, or undo, the effects of a product.
inline constexpr platform::Event<const GameActions&> EVENT_PROCESS_ACTIONS{"EVENT_PROCESS_ACTIONS"};
inline constexpr platform::Event<const GameActions&> EVENT_REVERT_ACTIONS{"EVENT_REVERT_ACTIONS"};

/// The root of a game's display list, and the locator through which the framework finds the game's managers.
class GameBase : public platform::Container, public platform::Singleton<GameBase> {
public:
    static Billing& billing() { return required(instance().locator_.billing); }
    static Store& store() { return required(instance().locator_.store); }
    static StateManager& states() { return required(instance().locator_.states); }
    static Stats& stats() { return required(instance().locator_.stats); }
    static Social& social() { return required(instance().locator_.social); }
    static Ads& ads() { return required(instance().locator_.ads); }
    static Extensions& extensions() { return required(instance().locator_.extensions); }

    /// For what outlives the game root, or may hear of something before the start-up is over.
    static bool hasBilling() { return exists() && instance().locator_.billing; }
    static bool hasAds() { return exists() && instance().locator_.ads; }

protected:
    struct Locator {
        Billing* billing = nullptr;
        Store* store = nullptr;
        StateManager* states = nullptr;
        Stats* stats = nullptr;
        Social* social = nullptr;
        Ads* ads = nullptr;
        Extensions* extensions = nullptr;
    };

    Locator& locator() { return locator_; }

private:
    template <typename Manager>
    static Manager& required(Manager* manager) {
        if (!manager) {
            throw std::logic_error("The game root has not put this manager into its locator");
        }
        return *manager;
    }

    Locator locator_;
};

} // namespace framework
