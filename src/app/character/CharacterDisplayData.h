#pragma once

#include "app/character/CharacterConstants.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

/// An offset from a character, as it faces right.
using Anchor = std::optional<platform::Point>;

struct CharacterAnimationStepData {
    AnimationState state = ANIM_STATE_NONE;
    std::string animation;
};

/// The steps that one trigger plays.
struct CharacterAnimationData {
    int id = -1;
    std::vector<CharacterAnimationStepData> sequence;
};

/// An event that fires `time` seconds into every step that plays `animation`.
struct CharacterEventData {
    std::string animation;
    double time = 0;
    AnimationEvent type = EVENT_LAND;
};

/// How a character is drawn, animated and pooled.
struct CharacterDisplayData {
    int id = -1;
    std::string rigletMcId;
    std::string scmlAsset;
    std::vector<CharacterEventData> events;
    std::vector<std::optional<CharacterAnimationData>> animations; ///< By trigger id.
    std::vector<Anchor> lifeBarPositions;                          ///< By animation state, like the next.
    std::vector<Anchor> hitPositions;
    int poolSize = 0;
    int poolIncrementSize = 0;
    HitType hitType = HIT_TYPE_BLOOD;
    int hitObjects = 0;
    int deathObjects = 0;
    int coinObjects = 0;

    /// Null when there is none.
    const CharacterAnimationData* findSequence(int trigger) const {
        const auto index = static_cast<std::size_t>(trigger);
        return index < animations.size() && animations[index] ? &*animations[index] : nullptr;
    }
};

} // namespace app
