#pragma once

#include "animation/RigletMC.h"
#include "app/character/CharacterAnimator.h"
#include "app/character/CharacterData.h"
#include "app/level/StatsModifiers.h"

namespace app {

class Character;
class Wave;
struct PositionSlot;

/// A method that hears a character's animation events: `CharacterCallback::of<&Combat::onAttack>(combat)`.
struct CharacterCallback {
    void* listener = nullptr;
    void (*call)(void* listener, Character& character) = nullptr;

    friend bool operator==(CharacterCallback, CharacterCallback) = default;

    template <auto Method, typename T>
    static CharacterCallback of(T& listener) {
        return {&listener,
                [](void* self, Character& character) { (static_cast<T*>(self)->*Method)(character); }};
    }
};

/// One fighter on screen: a definition, a puppet, and the figures that change during a run.
///
/// Characters are pooled, so `reset` one before each use. Nothing it does after its making allocates.
class Character final : public platform::Animatable {
public:
    /// `data` must outlive it.
    Character(const CharacterData& data, std::shared_ptr<animation::RigletMC> sprite);
    /// Takes the sprite off the display.
    ~Character() override;

    /// Back to the figures of the definition, with no sequence. Callbacks stay, and the sprite plays on.
    void reset();
    void applyModifiers(const StatsModifiers& modifiers);
    void regenHealth(double deltaTime);

    int id() const { return data_.id; }
    const CharacterData& data() const { return data_; }
    const CharacterDisplayData& displayData() const { return data_.displayData; }
    BehaviorType behaviorType() const { return data_.behaviorType; }
    const std::shared_ptr<animation::RigletMC>& sprite() const { return sprite_; }

    double totalHealth() const { return figures_.totalHealth; }
    void setTotalHealth(double health) { figures_.totalHealth = health; }
    double health() const { return figures_.health; }
    void setHealth(double health) { figures_.health = health; }
    double healthRatio() const { return totalHealth() > 0 ? health() / totalHealth() : 0; }
    double healthRegenRate() const { return figures_.healthRegenRate; }
    void setHealthRegenRate(double perSecond) { figures_.healthRegenRate = perSecond; }
    double attackModifier() const { return figures_.attackModifier; }
    void setAttackModifier(double modifier) { figures_.attackModifier = modifier; }
    /// The least seconds between two attacks.
    double attackRate() const { return figures_.attackRate; }
    void setAttackRate(double seconds) { figures_.attackRate = seconds; }
    double landImpact() const { return data_.landImpact; }
    double standardCurrency() const { return figures_.standardCurrency; }

    const AttackData* currentAttack() const { return figures_.currentAttack; }
    void setCurrentAttack(const AttackData* attack) { figures_.currentAttack = attack; }
    double damage() const { return currentAttack() ? currentAttack()->damage * attackModifier() : 0; }
    double lastAttackTime() const { return figures_.lastAttackTime; }
    void setLastAttackTime(double time) { figures_.lastAttackTime = time; }
    int lastQueueAttacks() const { return figures_.lastQueueAttacks; }
    void setLastQueueAttacks(int attacks) { figures_.lastQueueAttacks = attacks; }

    /// Landed, and open to hits.
    bool ready() const { return figures_.ready; }
    void setReady(bool ready) { figures_.ready = ready; }
    Wave* wave() const { return figures_.wave; }
    void setWave(Wave* wave) { figures_.wave = wave; }
    PositionSlot* positionSlot() const { return figures_.positionSlot; }
    void setPositionSlot(PositionSlot* slot) { figures_.positionSlot = slot; }

    /// Starts a sequence: at once if the sprite is stopped, else at its next completion report. An id without
    /// a sequence is ignored.
    void triggerAnimation(int id) { animator_.trigger(id); }
    AnimationState animationState() const { return animator_.state(); }
    /// Empty until a step has set one.
    const Anchor& lifeBarPosition() const { return animator_.lifeBarPosition(); }
    const Anchor& hitPosition() const { return animator_.hitPosition(); }

    /// A factor on the character's whole clock. It is only taken while an attack animation plays, whichever
    /// variant it is; else it becomes 1.
    double attackAnimationSpeed() const { return figures_.attackAnimationSpeed; }
    void setAttackAnimationSpeed(double speed);

    /// Callbacks run from the last added to the first; adding one again changes nothing. While an event is
    /// being handed out, one that is removed is no longer called and one that is added waits for the next.
    void addAnimationEventCallback(AnimationEvent event, CharacterCallback callback);
    void removeAnimationEventCallback(AnimationEvent event, CharacterCallback callback);
    void removeAnimationEventCallbacks();

    void advanceTime(double seconds) override;

private:
    /// Everything that `reset` restores.
    struct Figures {
        double totalHealth = 0;
        double health = 0;
        double healthRegenRate = 0;
        double attackRate = 0;
        double standardCurrency = 0;
        double attackModifier = 1;
        double attackAnimationSpeed = 1;
        const AttackData* currentAttack = nullptr;
        double lastAttackTime = 0;
        int lastQueueAttacks = 0;
        bool ready = false;
        Wave* wave = nullptr;
        PositionSlot* positionSlot = nullptr;
    };

    /// A `raise` under way: the callbacks of `event` below `next` are still to be called. A removal moves
    /// `next` down with those below the one removed.
    struct Dispatch {
        AnimationEvent event;
        std::size_t next;
        Dispatch* outer;
    };

    void raise(AnimationEvent event);

    const CharacterData& data_;
    std::shared_ptr<animation::RigletMC> sprite_;
    CharacterAnimator animator_;
    Figures figures_;
    std::array<std::vector<CharacterCallback>, ANIMATION_EVENT_COUNT> callbacks_;
    Dispatch* innermostDispatch_ = nullptr; ///< A callback may raise another event.
    platform::Lifeline lifeline_;
};

} // namespace app
