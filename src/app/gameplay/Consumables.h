#pragma once

#include "platform/data/Record.h"

namespace app {

/// A kind of head start: a run begins further along the shaft, at a later wave.
struct StartAhead {
    int id = -1;
    int floor = 0;
    int wave = 0;
    int consumableQuantity = 0;
};

/// A kind of kit that revives a fallen party once.
struct RezKit {
    int id = -1;
    double primaryCharacterHealth = 1;   ///< The share of its health that the fallen hero gets back.
    double secondaryCharacterHealth = 1; ///< The least share that the others are raised to.
    double gracePeriod = 0;              ///< Seconds from the revival until the fight goes on.
    int consumableQuantity = 0;
};

/// A lasting purchase that multiplies something by its value. `on` only picks the HUD's icon.
struct Doubler {
    bool on = false;
    double value = 1;
};

/// What the player has bought for runs, and its section of the save.
class Consumables {
public:
    /// Both are indexed by id.
    std::vector<StartAhead> startAheads;
    std::vector<RezKit> rezkits;
    Doubler coinDoubler;
    Doubler staminaDoubler;

    /// Takes the data files "dat18" and "dat19".
    void init(platform::Record startAheadConfig, platform::Record rezkitConfig);

    /// Uses up one of every kind in stock, and gives their summed floors and their furthest wave.
    StartAhead spendStartAheads();
    bool hasRezKit() const;
    /// Uses up one of the best kind in stock; null without any.
    const RezKit* spendRezKit();

    void writeSave(platform::Json& save) const;
    void readSave(platform::Record save);
    void erase();
};

} // namespace app
