/*
 * Plays the animation sequences of the characters in the level data, without a run around them,
 * and checks the state in which each ends and the events that it raises. A Rehearsal owns one
 * character, listens to it and advances it by hand. The test first plays all sequences of a
 * character and then, depending on its behavior type, passes it to the checks for heroes or for
 * enemies, which share those for attacks and deaths.
 */
#include "app/character/CharacterFactory.h"
#include "app/level/LevelManager.h"
#include "support/GameTest.h"

namespace app {
namespace {

using testing::AnyOf;
using testing::ElementsAreArray;

/// Plays a character's sequences, and writes down the events that they raise.
class Rehearsal {
public:
    explicit Rehearsal(int characterId) {
        CharacterFactory::instance().loadCharacter(characterId);
        actor_ = CharacterFactory::instance().createObject(characterId);
        // The callbacks are bound to this object, so a Rehearsal has to stay where it was
        // constructed.
        hear<EVENT_LAND, EVENT_ATTACK, EVENT_DIE, EVENT_JUMP, EVENT_CROUCH_STAND>();
    }

    /// Gives the state in which the sequence leaves the character.
    AnimationState play(int trigger) {
        // 100 frames of 1/20 second make 5 seconds. A sequence has to come to its end within that
        // time, or the state returned is one from its middle.
        constexpr int FRAMES = 100;
        constexpr double FRAME_SECONDS = 1.0 / 20;
        // The list is cleared for each sequence, or the events of the one before would count for
        // this one.
        events_.clear();
        actor_->reset();
        actor_->sprite()->stop();
        actor_->triggerAnimation(trigger);
        for (int frame = 0; frame < FRAMES; ++frame)
            actor_->advanceTime(FRAME_SECONDS);
        return actor_->animationState();
    }

    // The match is exact: a second event of the same kind, or any other that is listened for,
    // fails as well as a missing one.
    AnimationState expect(int trigger, AnimationEvent event) {
        const AnimationState state = play(trigger);
        EXPECT_THAT(events_, ElementsAreArray({event})) << "in sequence " << trigger;
        return state;
    }

    const Character& actor() const { return *actor_; }

private:
    // A callback receives just the character, so each event gets its own instance of note() that
    // knows the event from its template argument.
    template <AnimationEvent... Events>
    void hear() {
        (actor_->addAnimationEventCallback(Events, CharacterCallback::of<&Rehearsal::note<Events>>(*this)),
         ...);
    }

    template <AnimationEvent Event>
    void note(Character&) {
        events_.push_back(Event);
    }

    std::unique_ptr<Character> actor_;
    std::vector<AnimationEvent> events_;
};

// The set is the stance from which the moves start: enemies use 0 for standing and 1 for
// crouching, heroes only 0. After an attack the character must be back in the idle state given.
void rehearseMoves(Rehearsal& rehearsal, std::size_t set, const testing::Matcher<AnimationState>& idle) {
    const CharacterData& data = rehearsal.actor().data();
    for (const auto& attack : data.attackProbabilities[set])
        EXPECT_THAT(rehearsal.expect(attack.value.trigger, EVENT_ATTACK), idle);
    for (const auto& death : data.deathProbabilities[set]) {
        EXPECT_THAT(rehearsal.expect(death.value.trigger, EVENT_DIE),
                    AnyOf(ANIM_STATE_DIE_STAND, ANIM_STATE_DIE_CROUCH, ANIM_STATE_DIE_UP));
    }
}

void rehearseHero(Rehearsal& rehearsal) {
    const CharacterData& data = rehearsal.actor().data();
    const auto idle = AnyOf(ANIM_STATE_IDLE_STAND, ANIM_STATE_IDLE_UP);
    EXPECT_GE(data.displayData.poolSize, 2);
    EXPECT_GE(data.attackProbabilities[0].size(), 2u);
    EXPECT_THAT(rehearsal.play(ANIM_TRIGGER_IDLE_STAND), idle);
    EXPECT_THAT(rehearsal.play(ANIM_TRIGGER_IDLE_UP), idle);
    EXPECT_EQ(rehearsal.play(ANIM_TRIGGER_CELEBRATE), ANIM_STATE_CELEBRATE);
    rehearseMoves(rehearsal, 0, idle);
}

void rehearseEnemy(Rehearsal& rehearsal) {
    EXPECT_EQ(rehearsal.play(ANIM_TRIGGER_IDLE_AIR), ANIM_STATE_IDLE_AIR);
    EXPECT_EQ(rehearsal.expect(ANIM_TRIGGER_LAND_STAND, EVENT_LAND), ANIM_STATE_IDLE_STAND);
    // The life bar is asked for right after each landing, while the actor is still in the pose
    // that play() left it in.
    EXPECT_TRUE(rehearsal.actor().lifeBarPosition());
    EXPECT_EQ(rehearsal.expect(ANIM_TRIGGER_LAND_CROUCH, EVENT_LAND), ANIM_STATE_IDLE_CROUCH);
    EXPECT_TRUE(rehearsal.actor().lifeBarPosition());
    rehearseMoves(rehearsal, 0, ANIM_STATE_IDLE_STAND);
    rehearseMoves(rehearsal, 1, ANIM_STATE_IDLE_CROUCH);
    // Only bosses need these two moves, and only their events are checked, not the states in which
    // they end.
    if (rehearsal.actor().behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS) {
        rehearsal.expect(ANIM_TRIGGER_CROUCH_STAND, EVENT_CROUCH_STAND);
        rehearsal.expect(ANIM_TRIGGER_STAND_JUMP, EVENT_JUMP);
    }
}

using Cast = GameTest;

TEST_F(Cast, EverySequencePlaysAndRaisesTheEventThatTheRunWaitsFor) {
    boot();
    int characters = 0;
    for (const auto& data : LevelManager::instance().charactersData()) {
        if (!data)
            continue;
        SCOPED_TRACE("character " + std::to_string(data->id));
        ++characters;
        Rehearsal rehearsal(data->id);
        for (const auto& sequence : data->displayData.animations) {
            // Slots without a sequence are skipped; the others must end in the state of their last
            // step.
            if (sequence) {
                EXPECT_EQ(rehearsal.play(sequence->id), sequence->sequence.back().state);
            }
        }
        if (data->behaviorType == BEHAVIOR_TYPE_PLAYER)
            rehearseHero(rehearsal);
        else
            rehearseEnemy(rehearsal);
    }
    // Undefined characters are skipped in silence above, so this fixed count is what notices a
    // lost one. It has to change whenever a character is added or removed.
    EXPECT_EQ(characters, 47);

    constexpr int TITLE_ZOMBIE = 21;
    EXPECT_NE(Rehearsal(TITLE_ZOMBIE).play(ANIM_TRIGGER_RAISE_GRAVE), ANIM_STATE_NONE);
}

} // namespace
} // namespace app
