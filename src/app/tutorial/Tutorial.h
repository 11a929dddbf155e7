#pragma once

#include "framework/SaveParticipant.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

#include <bitset>

namespace framework {
struct TransitionData;
}

namespace app {

class Character;
class TapHints;

/// Teaches a new player four things, each once and when it first matters, with a pop-up over the paused run.
class Tutorial final : public platform::EventDispatcher,
                       public framework::SaveParticipant,
                       public platform::Singleton<Tutorial> {
public:
    enum Step : std::size_t { GAMEPLAY_ATTACK, GAMEPLAY_HEALTH, STAMINA, BOSS, STEP_COUNT };

    Tutorial();
    ~Tutorial() override;

    void init();
    void update(double seconds);

    /// It switches itself off after the last step.
    bool enabled() const { return enabled_; }
    /// Switching it on again makes every step due. Always has the save written.
    void setEnabled(bool enabled);
    bool explained(Step step) const { return explained_[step]; }

    /// The moments of a run at which a step may be due.
    void onEnemyLanded(const Character& enemy);
    void onHeroHit(const Character& hero);
    void onStaminaSpent(double left);

    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;
    void erase() override;

private:
    void reset();
    void explain(Step step);
    void onGameStateEnterStarted(const framework::TransitionData& transition);
    void onGameStateExitFinished(const framework::TransitionData& transition);

    bool enabled_ = true;
    std::bitset<STEP_COUNT> explained_;
    std::unique_ptr<TapHints> hints_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
