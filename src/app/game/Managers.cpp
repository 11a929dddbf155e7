#include "app/game/Managers.h"

#include <algorithm>

namespace app {
namespace {

constexpr int STARTER_MEDIKITS = 2;
/// Of every other power-up, and of the simplest rez kit.
constexpr int STARTER_SAMPLES = 1;

} // namespace

// The sections of the save; a new one goes here and nowhere else. They are read and written in the order of
// the rows, and a game reset erases them in the order of the second column. That order matters: the shop's
// erase takes back what its products gave, so the managers that hold those gifts (the run's supplies, the
// power-ups, the statistics' bonuses) come after it and clear whatever is left. A section survives a reset by
// having no `erase()`: the rating's, since the player's answer to its prompt stands whatever becomes of the
// game, and the promotions', which is a constant.
std::vector<Managers::Section> Managers::sections() {
    return {{&rate, NOT_ERASED}, {&billing, 1}, {&store, 2},    {&tutorial, 8}, {&gameplay, 3},
            {&levels, 4},        {&social, 5},  {&powerUps, 6}, {&stats, 7},    {&promotions, 0}};
}

Managers::Participants Managers::saveOrder() {
    Participants participants;
    for (const Section& section : sections()) {
        participants.push_back(section.participant);
    }
    return participants;
}

Managers::Participants Managers::eraseOrder() {
    std::vector<Section> erased = sections();
    std::erase_if(erased, [](const Section& section) { return section.erasedAt == NOT_ERASED; });
    std::sort(erased.begin(), erased.end(),
              [](const Section& a, const Section& b) { return a.erasedAt < b.erasedAt; });
    Participants participants;
    for (const Section& section : erased) {
        participants.push_back(section.participant);
    }
    return participants;
}

void Managers::giveStarterItems() {
    for (const auto& powerUp : powerUps.powerUps()) {
        powerUp->setConsumableQuantity(powerUp->id() == POWER_UP_MEDIKIT ? STARTER_MEDIKITS
                                                                         : STARTER_SAMPLES);
    }
    gameplay.rezkits().at(0).consumableQuantity = STARTER_SAMPLES;
}

} // namespace app
