/*
 * Plays a triggered sequence on the sprite step by step, with the sprite's completion report
 * starting the next step. Each step sets the state and anchors, restarts the clock and arms the
 * events of its animation. After an advance the caller drains takeDueEvent, which holds the armed
 * events against that clock.
 */
#include "app/character/CharacterAnimator.h"

#include "animation/RigletMC.h"

namespace app {
namespace {

/// A state without an anchor of its own keeps the one before.
void follow(Anchor& anchor, const std::vector<Anchor>& byState, AnimationState state) {
    const auto index = static_cast<std::size_t>(state);
    if (index < byState.size() && byState[index])
        anchor = byState[index];
}

} // namespace

CharacterAnimator::CharacterAnimator(const CharacterDisplayData& data, animation::RigletMC& sprite)
    : data_(data), sprite_(sprite) {
    armedEvents_.reserve(data.events.size());
    sprite.setOnAnimationCompleteCallback([this] { nextStep(); });
}

CharacterAnimator::~CharacterAnimator() {
    sprite_.setOnAnimationCompleteCallback({});
}

void CharacterAnimator::reset() {
    sequence_ = nullptr;
    state_ = ANIM_STATE_NONE;
    lifeBarPosition_ = hitPosition_ = std::nullopt;
    armedEvents_.clear();
}

void CharacterAnimator::trigger(int id) {
    const CharacterAnimationData* sequence = data_.findSequence(id);
    if (!sequence)
        return;
    sequence_ = sequence;
    nextStepIndex_ = 0;
    if (!sprite_.isPlaying())
        nextStep();
}

void CharacterAnimator::nextStep() {
    if (!sequence_ || nextStepIndex_ == sequence_->sequence.size()) {
        // The state, anchors and armed events stay as they are, so late events of the last step
        // can still come due.
        sequence_ = nullptr;
        return;
    }
    const CharacterAnimationStepData& step = sequence_->sequence[nextStepIndex_++];

    // Empty rather than 0, so that even an event at 0 seconds waits until an advance adds time.
    stepSeconds_.reset();
    armedEvents_.clear();
    for (const CharacterEventData& event : data_.events) {
        if (event.animation == step.animation)
            armedEvents_.push_back(&event);
    }

    state_ = step.state;
    follow(lifeBarPosition_, data_.lifeBarPositions, state_);
    follow(hitPosition_, data_.hitPositions, state_);

    sprite_.stop();
    sprite_.setAnimationByName(step.animation, false);
    sprite_.play();
}

void CharacterAnimator::advanceTime(double seconds) {
    // If the sprite completes in here, nextStep runs, and the new step's clock then gets all of
    // `seconds`.
    sprite_.advanceTime(seconds);
    stepSeconds_ = stepSeconds_.value_or(0) + seconds;
}

std::optional<AnimationEvent> CharacterAnimator::takeDueEvent() {
    const auto due = std::find_if(armedEvents_.rbegin(), armedEvents_.rend(), [this](const auto* event) {
        return stepSeconds_ && *stepSeconds_ >= event->time;
    });
    if (due == armedEvents_.rend())
        return std::nullopt;
    const AnimationEvent type = (*due)->type;
    // A reverse iterator's base lies one element further on, hence the step before erasing.
    armedEvents_.erase(std::next(due).base());
    return type;
}

} // namespace app
