#pragma once

#include "app/character/Character.h"
#include "app/gameplay/Lanes.h"
#include "app/gameplay/RunContext.h"

namespace app {

class CharacterPools;
struct RezKit;

/// The three heroes in the car.
class Party {
public:
    Party(RunContext run, CharacterPools& pools);

    /// By lane; null outside a run.
    const PerLane<Character*>& heroes() const { return heroes_; }
    PerLane<PositionSlot>& slots() { return slots_; }

    /// Borrows these heroes, whose pools must be loaded, and stands them in the car.
    void place(const PerLane<int>& characterIds, CharacterCallback onAttack);
    /// Gives them back.
    void dismiss();

    void regenerate(double seconds);
    /// Restores health as the kit says, and gives the hero who had the least. That one has yet to `standUp`.
    Character& revive(const RezKit& kit);
    void standUp(Character& hero);
    void celebrate();
    /// Brings the hero's life bar up to date.
    static void showHealth(const Character& hero);

private:
    RunContext run_;
    CharacterPools& pools_;
    PerLane<PositionSlot> slots_;
    PerLane<Character*> heroes_{};
};

} // namespace app
