#pragma once

#include "pack/characters/Puppet.h"
#include "pack/characters/Rig.h"
#include "pack/characters/Skin.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tools::pack::characters {

/// One member of the cast, with everything that its entry refers to looked up.
struct Member {
    /// Its name in the animation library.
    std::string asset;
    nlohmann::json entry;
    Rig rig;
    Puppet puppet;
    PieceImages skin;
};

/// A member's row of the combat table.
struct CombatFigures {
    double health = 0;
    double regen = 0;
    double damage = 0;
    double seconds = 0;
    double coins = 0;
    int pool = 0;
};

/// The animation document: every clip of the rig, fitted to the member's body and dressed in its skin.
nlohmann::json animationDocument(const Member& member);

/// The record that tells the game how the member fights and which animations it plays when.
nlohmann::json characterRecord(const Member& member, const CombatFigures& combat);

} // namespace tools::pack::characters
