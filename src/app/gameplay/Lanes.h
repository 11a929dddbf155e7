#pragma once

#include "app/Constants.h"
#include "app/gameplay/PositionSlot.h"
#include "platform/core/Random.h"

#include <array>
#include <vector>

namespace app {

class Character;

/// The order in which a frame visits the lanes.
inline constexpr std::array<int, QUEUE_COUNT> LANES_RIGHT_TO_LEFT{QUEUE_RIGHT, QUEUE_CENTER, QUEUE_LEFT};

template <typename T>
using PerLane = std::array<T, QUEUE_COUNT>;

/// The enemies' side of the three lanes: who belongs to each, and which of its places are taken.
class Lanes {
public:
    static constexpr std::size_t SLOTS_PER_LANE = 2;

    Lanes();

    /// In order of arrival. They count from their leap until their death is over.
    const PerLane<std::vector<Character*>>& queues() const { return queues_; }

    /// Marks a free place of the lane as taken; null when there is none.
    PositionSlot* claimSlot(int queueId, platform::Random& random);
    /// Gives the enemy the slot, and lists it in that slot's lane and no other.
    void assign(Character& enemy, PositionSlot& slot);
    /// Takes the enemy off its lane's list and frees its slot.
    void remove(Character& enemy);
    void clear();

private:
    PerLane<std::vector<Character*>> queues_;
    PerLane<std::array<PositionSlot, SLOTS_PER_LANE>> slots_;
    bool roofSlotsSwapped_ = false;
};

} // namespace app
