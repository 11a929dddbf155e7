#pragma once

#include "app/gameplay/AttackInput.h"
#include "app/gameplay/CharacterPools.h"
#include "app/gameplay/Consumables.h"
#include "app/gameplay/GameplayEvents.h"
#include "app/gameplay/RunClocks.h"
#include "app/gameplay/RunSounds.h"
#include "framework/SaveParticipant.h"
#include "framework/pause/Pausable.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Easing.h"

namespace platform {
class Container;
}

namespace app {

class Background;
class Camera;
class Elevator;
class PlayField;
class Run;

/// The front desk of a run: the game root drives it, and the HUD, power-ups, shop and screens reach the run
/// through it. It sends EVENT_PLAYER_DIED, EVENT_END_TIMEOUT_TICKED and EVENT_LEVEL_ENDED.
class GameplayManager final : public platform::EventDispatcher,
                              public platform::Singleton<GameplayManager>,
                              public framework::Pausable,
                              public framework::SaveParticipant {
public:
    using Callback = std::function<void()>;

    /// The level manager must exist, and outlive it.
    GameplayManager();
    ~GameplayManager() override;

    /// What builds the run at start-up, in order. The start-up gives each a frame of its own.
    std::vector<Callback> initializationSteps();
    void setupText();

    // The life cycle of a run.

    /// Shows the play field and the HUD in `container`, ready for `start`.
    void load(platform::Container& container);
    /// The heroes and the level's enemies must have their pools.
    void start(int levelId, const PerLane<int>& heroIds);
    void update(double deltaTime);
    /// Takes the play field and the HUD down again. Like `reset`, it may run any number of times.
    void unload();
    /// Sets the run back to where it stands before a start.
    void reset();
    void adjustContent();

    bool paused() const override { return paused_; }
    void pause() override;
    void resume() override;

    // Input.

    /// By lane: -1 when released, else the millisecond of the press. The HUD writes into it.
    PerLane<int>& activeActionButtons() { return input_.buttons(); }
    void clearPlayerAttacks() { input_.releaseAll(); }
    void registerEventListeners() { input_.listenToKeys(); }
    /// Also releases all three lanes.
    void unregisterEventListeners() { input_.ignoreKeys(); }

    // The fight.

    /// By lane; null outside a run.
    const PerLane<Character*>& playerCharacters() const;
    PerLane<PositionSlot>& playerPositionSlots();
    const PerLane<std::vector<Character*>>& enemyQueues() const;
    /// Does nothing to an enemy that is in the air or dead.
    void attackEnemy(Character& enemy, double damage);
    double stamina() const;
    void setStamina(double stamina);
    double speedMultiplier() const;
    void setSpeedMultiplier(double multiplier);
    /// The two answers to the rez-kit offer.
    void onRezkitUseDismissed();
    void onRezkitUseSelected();

    // Time, scene and sound.

    framework::Time& time() { return clocks_.time; }
    framework::Time& timeScaled() { return clocks_.timeScaled; }
    /// Runs on the plain clock, and is emptied before and after every run.
    platform::TweenScheduler& animationsJuggler() { return clocks_.scheduler; }

    Background& background() { return *background_; }
    Elevator& elevator();
    /// Additive, in the car's coordinates, and emptied before and after every run.
    platform::Container& effectsLayer();
    Camera& camera();
    void shaftShake(double strength = 1);
    /// `onComplete` follows the move along x.
    void moveCameraTargetTo(platform::Point target, double seconds,
                            platform::Transition ease = platform::Transition::LINEAR,
                            Callback onComplete = {});

    /// A sound that pauses with the run. Null when the audio manager declines.
    framework::AudioInstance* playSound(int audioItemId, double volume = 1, double pan = 0,
                                        double startTime = 0) {
        return sounds_.play(audioItemId, volume, pan, startTime);
    }
    /// Stops a sound of `playSound`; ignores null and one that has ended.
    void cleanSound(framework::AudioInstance* sound);

    /// Screens that show characters borrow them here too.
    CharacterPools& characterPools() { return pools_; }

    // What the player has bought. The lists are indexed by id.

    std::vector<StartAhead>& startAheads() { return consumables_.startAheads; }
    std::vector<RezKit>& rezkits() { return consumables_.rezkits; }
    bool hasRezKit() const { return consumables_.hasRezKit(); }
    bool coinDoublerOn() const { return consumables_.coinDoubler.on; }
    void setCoinDoublerOn(bool on) { consumables_.coinDoubler.on = on; }
    void setCoinDoublerValue(double value) { consumables_.coinDoubler.value = value; }
    bool staminaDoublerOn() const { return consumables_.staminaDoubler.on; }
    void setStaminaDoublerOn(bool on) { consumables_.staminaDoubler.on = on; }
    void setStaminaDoublerValue(double value) { consumables_.staminaDoubler.value = value; }

    void readSave(platform::Record save) override { consumables_.readSave(save); }
    void writeSave(platform::Json& save) const override { consumables_.writeSave(save); }
    void erase() override { consumables_.erase(); }

private:
    // The steps of `initializationSteps`.
    void resetClocks();
    void readConsumables();
    void buildBackground();
    void buildPlayField();
    void buildRun();
    void readLevels();
    void prepareCharacterFactory();

    /// Stops all that a run may have left going: its sounds, power-ups, actors and HUD. Both ends of a run do
    /// it, `unload` so that nothing of it goes on under the screens that follow, and `reset` so that a run
    /// starts clean whatever came before. None of these parts reads what another clears, so one order serves
    /// both, and each has nothing to do when there is nothing left. The held lanes are let go beside it:
    /// `reset` does so itself, and `unload` as it stops hearing the keys.
    void clearWhatRuns();

    Consumables consumables_;
    RunClocks clocks_;
    RunSounds sounds_;
    AttackInput input_;
    CharacterPools pools_;
    std::shared_ptr<Background> background_;
    std::unique_ptr<PlayField> field_;
    std::unique_ptr<Run> run_;

    bool paused_ = false;
    bool firstRun_ = true;
    int skipNextNUpdates_ = 0;
};

} // namespace app
