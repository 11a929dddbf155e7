/*
 * Keeps the book of which enemy belongs to which lane and which places are taken. A place is
 * claimed first and assigned in a separate step; remove undoes both.
 */
#include "app/gameplay/Lanes.h"

#include "app/Constants.h"
#include "app/character/Character.h"

namespace app {
namespace {

constexpr PerLane<std::array<PositionSlot, Lanes::SLOTS_PER_LANE>> ENEMY_SLOTS{{
    {{{QUEUE_LEFT, {-250, 19}, 1, 9}, {QUEUE_LEFT, {-290, 30}, 1, 12}}},
    {{{QUEUE_CENTER, {-70, -265}, 1, 9}, {QUEUE_CENTER, {70, -265}, -1, 9}}},
    {{{QUEUE_RIGHT, {250, 19}, -1, 9}, {QUEUE_RIGHT, {290, 30}, -1, 12}}},
}};

/// How often the roof changes which of its two places is tried first.
constexpr double ROOF_SWAP_CHANCE = 1.0 / 3;

} // namespace

Lanes::Lanes() : slots_(ENEMY_SLOTS) {
    for (auto& queue : queues_) {
        queue.reserve(SLOTS_PER_LANE);
    }
}

// The roof flips its starting place with a chance of 1/3 per call; once swapped, it tries index 1,
// then (1 + 1) % 2 = 0. The side lanes start at index 0, the place nearer the car.
PositionSlot* Lanes::claimSlot(int queueId, platform::Random& random) {
    std::size_t first = 0;
    if (queueId == QUEUE_CENTER) {
        roofSlotsSwapped_ ^= random.next() < ROOF_SWAP_CHANCE;
        first = roofSlotsSwapped_ ? 1 : 0;
    }
    for (std::size_t i = 0; i < SLOTS_PER_LANE; ++i) {
        PositionSlot& slot = slots_[queueId][(first + i) % SLOTS_PER_LANE];
        if (!slot.occupied) {
            slot.occupied = true;
            return &slot;
        }
    }
    return nullptr;
}

// The old slot is read before it is replaced. It stays marked as occupied, since nothing here
// frees it.
void Lanes::assign(Character& enemy, PositionSlot& slot) {
    if (enemy.positionSlot()) {
        std::erase(queues_[enemy.positionSlot()->queueId], &enemy);
    }
    enemy.setPositionSlot(&slot);
    queues_[slot.queueId].push_back(&enemy);
}

void Lanes::remove(Character& enemy) {
    enemy.positionSlot()->occupied = false;
    std::erase(queues_[enemy.positionSlot()->queueId], &enemy);
}

void Lanes::clear() {
    for (auto& queue : queues_) {
        queue.clear();
    }
    // Copying the table back frees the places; roofSlotsSwapped_ carries over.
    slots_ = ENEMY_SLOTS;
}

} // namespace app
