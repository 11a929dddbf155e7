#include "app/character/Character.h"

namespace app {
namespace {

/// The three kinds of attack animation. Each may come in several variants ("attack_stand_0",
/// "attack_stand_1", ...), and a haste speeds up all of them alike, so that every blow is faster.
constexpr std::array<std::string_view, 3> ATTACK_ANIMATION_KINDS{"attack_stand_", "attack_crouch_",
                                                                 "attack_up_"};

bool isAttackAnimation(std::string_view name) {
    return std::any_of(ATTACK_ANIMATION_KINDS.begin(), ATTACK_ANIMATION_KINDS.end(),
                       [name](std::string_view kind) { return name.starts_with(kind); });
}

} // namespace

Character::Character(const CharacterData& data, std::shared_ptr<animation::RigletMC> sprite)
    : data_(data), sprite_(std::move(sprite)), animator_(data.displayData, *sprite_) {
    sprite_->setTouchable(false);
    for (auto& callbacks : callbacks_)
        callbacks.reserve(1);
}

Character::~Character() {
    sprite_->dispose();
}

void Character::reset() {
    figures_ = {};
    applyModifiers({});
    animator_.reset();
    sprite_->setPlaybackSpeed(1);
}

void Character::applyModifiers(const StatsModifiers& modifiers) {
    figures_.health = figures_.totalHealth = data_.health * modifiers.health;
    figures_.attackModifier = modifiers.attack;
    figures_.attackRate = data_.attackRate * modifiers.attackRate;
    figures_.healthRegenRate = data_.healthRegenRate * modifiers.healthRegenRate;
    figures_.standardCurrency = data_.standardCurrency * modifiers.standardCurrency;
}

void Character::regenHealth(double deltaTime) {
    setHealth(std::min(health() + healthRegenRate() * deltaTime, totalHealth()));
}

void Character::setAttackAnimationSpeed(double speed) {
    const animation::Animation* current = sprite_->currentAnimation();
    const bool attacking = current && isAttackAnimation(current->name());
    figures_.attackAnimationSpeed = attacking ? speed : 1;
}

void Character::addAnimationEventCallback(AnimationEvent event, CharacterCallback callback) {
    auto& callbacks = callbacks_[event];
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end())
        callbacks.push_back(callback);
}

void Character::removeAnimationEventCallback(AnimationEvent event, CharacterCallback callback) {
    auto& callbacks = callbacks_[event];
    const auto found = std::find(callbacks.begin(), callbacks.end(), callback);
    if (found == callbacks.end())
        return;
    const auto index = static_cast<std::size_t>(found - callbacks.begin());
    callbacks.erase(found);
    for (Dispatch* dispatch = innermostDispatch_; dispatch; dispatch = dispatch->outer) {
        if (dispatch->event == event && index < dispatch->next)
            --dispatch->next;
    }
}

void Character::removeAnimationEventCallbacks() {
    for (auto& callbacks : callbacks_)
        callbacks.clear();
    for (Dispatch* dispatch = innermostDispatch_; dispatch; dispatch = dispatch->outer)
        dispatch->next = 0;
}

void Character::advanceTime(double seconds) {
    const platform::Lifeline::Watch watch(lifeline_);
    animator_.advanceTime(seconds * attackAnimationSpeed());
    while (watch.alive()) {
        const std::optional<AnimationEvent> event = animator_.takeDueEvent();
        if (!event)
            return;
        raise(*event);
    }
}

void Character::raise(AnimationEvent event) {
    const platform::Lifeline::Watch watch(lifeline_);
    const auto& callbacks = callbacks_[event];
    // The last registered is called first. Those added by a callback lie above the start, and removals move
    // the mark, so each callback that is still registered is called once. A callback may also destroy this
    // character, and with it the chain of dispatches.
    Dispatch dispatch{event, callbacks.size(), innermostDispatch_};
    innermostDispatch_ = &dispatch;
    while (dispatch.next > 0) {
        const CharacterCallback callback = callbacks[--dispatch.next];
        callback.call(callback.listener, *this);
        if (!watch.alive())
            return;
    }
    innermostDispatch_ = dispatch.outer;
}

} // namespace app
