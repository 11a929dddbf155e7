#pragma once

#include "framework/pause/Pausable.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "platform/data/Record.h"
#include "platform/tween/TweenScheduler.h"

namespace platform {
class Container;
}

namespace app {

class AttackControls;
class Character;
class Countdown;
class LifeBars;
class PowerUp;
class PowerUpBar;
class RezKitOffer;
class RunReadouts;
class StaminaBar;

/// The player's answers to the rez-kit offer.
inline constexpr platform::Event<> EVENT_REZKIT_USE_DISMISSED{"EVENT_REZKIT_USE_DISMISSED"};
inline constexpr platform::Event<> EVENT_REZKIT_USE_SELECTED{"EVENT_REZKIT_USE_SELECTED"};

/// The overlay of a run, and the front desk of its controls and read-outs. All are built once, and only shown
/// and hidden afterwards.
///
/// Its own animations go on under a pause, since the countdown is what ends one.
class HUDManager final : public platform::EventDispatcher,
                         public framework::Pausable,
                         public platform::Singleton<HUDManager> {
public:
    ~HUDManager() override;

    /// Takes the data file "dat06". The run and the feedback messages must be initialised.
    void init(platform::Record config);
    /// What the run mounts above its play field.
    const std::shared_ptr<platform::Container>& view() const { return view_; }

    /// Leaves only the menu button and a coin counter at 0.
    void reset();
    /// Lays it out for the stage, and for where the car stands now.
    void adjustContent();
    void update(double deltaTime);

    bool paused() const override { return paused_; }
    void pause() override { paused_ = true; }
    void resume() override { paused_ = false; }

    void setStandardCurrency(int value);
    void showEndlessIcon(bool show);

    /// The attack controls, the stamina bar and the power-up bar together.
    void showControls(bool show);
    void showActionButtons(bool show);
    void showStaminaBar(bool show);
    void setStamina(double value);
    void warnStamina();

    void showPlayerLifeBars(bool show);
    void playerHealthChanged(int queueId, double value);
    void enemyAdded(const Character& enemy);
    void enemyReady(const Character& enemy);
    void enemyHealthChanged(const Character& enemy);
    void enemyRemoved(const Character& enemy);

    void showBottomBar();
    void hideBottomBar();
    void onPowerUpUpdated(const PowerUp& powerUp, double progress);

    /// Counts down from `seconds`, at half a second a digit, then calls back and resumes the run.
    void startCountdown(int seconds, std::function<void()> callback = {});
    /// The run stays paused.
    void stopCountdown();
    void hideRezkitButtons();

private:
    bool paused_ = false;
    platform::TweenScheduler scheduler_;
    std::shared_ptr<platform::Container> view_;
    std::shared_ptr<LifeBars> lifeBars_;
    std::shared_ptr<AttackControls> attackControls_;
    std::shared_ptr<PowerUpBar> bottomBar_;
    std::shared_ptr<RunReadouts> readouts_;
    std::shared_ptr<StaminaBar> staminaBar_;
    std::shared_ptr<Countdown> countdown_;
    std::shared_ptr<RezKitOffer> rezkitOffer_;
};

} // namespace app
