#pragma once

#include "app/character/CharacterDisplayData.h"

namespace animation {
class RigletMC;
}

namespace app {

/// Steps a puppet through a character's sequences, and times the events of the running step.
class CharacterAnimator {
public:
    /// Both must outlive it.
    CharacterAnimator(const CharacterDisplayData& data, animation::RigletMC& sprite);
    CharacterAnimator(const CharacterAnimator&) = delete;
    CharacterAnimator& operator=(const CharacterAnimator&) = delete;
    ~CharacterAnimator();

    void reset();
    void trigger(int id);
    void advanceTime(double seconds);
    /// Hands out, once each and the last in the file first, the events that the last advance made due.
    std::optional<AnimationEvent> takeDueEvent();

    AnimationState state() const { return state_; }
    const Anchor& lifeBarPosition() const { return lifeBarPosition_; }
    const Anchor& hitPosition() const { return hitPosition_; }

private:
    void nextStep();

    const CharacterDisplayData& data_;
    animation::RigletMC& sprite_;
    const CharacterAnimationData* sequence_ = nullptr;
    std::size_t nextStepIndex_ = 0;
    AnimationState state_ = ANIM_STATE_NONE;
    Anchor lifeBarPosition_;
    Anchor hitPosition_;
    std::vector<const CharacterEventData*> armedEvents_;
    std::optional<double> stepSeconds_; ///< Empty until the step has been advanced.
};

} // namespace app
