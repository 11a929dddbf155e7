#pragma once

#include <cstddef>

namespace app {

enum BehaviorType : int {
    BEHAVIOR_TYPE_PLAYER = 0,
    BEHAVIOR_TYPE_ENEMY_NORMAL = 1,
    BEHAVIOR_TYPE_ENEMY_BOSS = 2
};

/// What a hit knocks out of a character.
enum HitType : int { HIT_TYPE_BLOOD = 0, HIT_TYPE_METAL = 1 };

/// The ids of the sequences that the game asks for. Attacks and deaths name further ones in the data.
enum AnimationTrigger : int {
    ANIM_TRIGGER_IDLE_STAND = 0,
    ANIM_TRIGGER_IDLE_AIR = 1,
    ANIM_TRIGGER_IDLE_CROUCH = 2,
    ANIM_TRIGGER_IDLE_UP = 3,
    ANIM_TRIGGER_DIE_STAND = 4,
    ANIM_TRIGGER_LAND_STAND = 10,
    ANIM_TRIGGER_LAND_CROUCH = 11,
    ANIM_TRIGGER_STAND_JUMP = 12,
    ANIM_TRIGGER_CROUCH_STAND = 13,
    ANIM_TRIGGER_CELEBRATE = 15,
    ANIM_TRIGGER_RAISE_GRAVE = 16,
};

/// What a character is doing; each step of a sequence sets it.
enum AnimationState : int {
    ANIM_STATE_NONE = 0,
    ANIM_STATE_IDLE_STAND = 1,
    ANIM_STATE_IDLE_AIR = 2,
    ANIM_STATE_IDLE_CROUCH = 3,
    ANIM_STATE_IDLE_UP = 4,
    ANIM_STATE_ATTACK_STAND = 5,
    ANIM_STATE_ATTACK_CROUCH = 6,
    ANIM_STATE_ATTACK_UP = 7,
    ANIM_STATE_DIE_STAND = 8,
    ANIM_STATE_DIE_CROUCH = 9,
    ANIM_STATE_DIE_UP = 10,
    ANIM_STATE_LAND_STAND = 12,
    ANIM_STATE_LAND_CROUCH = 13,
    ANIM_STATE_CROUCH_STAND = 14,
    ANIM_STATE_STAND_JUMP = 15,
    ANIM_STATE_CELEBRATE = 16,
    ANIM_STATE_RAISE_GRAVE = 17,
};

/// The zombie that the title animation raises from its grave.
inline constexpr int CHARACTER_ID_RISING_ZOMBIE = 21;

/// The moments in an animation on which the run hangs its rules.
enum AnimationEvent : int { EVENT_LAND, EVENT_ATTACK, EVENT_DIE, EVENT_JUMP, EVENT_CROUCH_STAND };

inline constexpr std::size_t ANIMATION_EVENT_COUNT = EVENT_CROUCH_STAND + 1;

} // namespace app
