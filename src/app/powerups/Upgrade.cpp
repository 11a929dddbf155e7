/*
 * Reads and adds up upgrades by walking one table that pairs data keys with member pointers.
 */
#include "app/powerups/Upgrade.h"

#include "platform/core/Numbers.h"

namespace app {
namespace {

// A new fractional stat needs a line here, or it is neither read nor summed. `charges` is an
// integer and is handled separately in both functions.
constexpr std::pair<std::string_view, double Upgrade::*> STATS[] = {
    {"duration", &Upgrade::duration},
    {"health", &Upgrade::health},
    {"attack", &Upgrade::attack},
    {"health-regen-rate", &Upgrade::healthRegenerationRate},
    {"attack-rate", &Upgrade::attackRate},
    {"attack-animation-speed", &Upgrade::attackAnimationSpeed},
    {"elevator-speed", &Upgrade::elevatorSpeed},
};

} // namespace

Upgrade Upgrade::read(platform::Record element) {
    Upgrade upgrade;
    for (const auto& [key, stat] : STATS)
        upgrade.*stat = element[key].number();
    upgrade.charges = element["charges"].integer();
    return upgrade;
}

// `enabled` is left out: callers choose which upgrades to add.
Upgrade& Upgrade::operator+=(const Upgrade& other) {
    for (const auto& [key, stat] : STATS)
        this->*stat += other.*stat;
    charges = platform::saturatingAdd(charges, other.charges);
    return *this;
}

} // namespace app
