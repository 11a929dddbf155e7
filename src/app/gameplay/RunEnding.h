#pragma once

#include "app/gameplay/HolyBeamEffect.h"
#include "app/gameplay/RunContext.h"

namespace app {

class Consumables;
class Party;
class Stamina;
class Travel;

/// The two ways out of a run: the party's fall, from which a rez kit leads back, and the victory.
class RunEnding {
public:
    /// The run's events are sent from `events`.
    RunEnding(RunContext run, platform::EventDispatcher& events, Party& party, Stamina& stamina,
              Travel& travel, Consumables& consumables);

    void reset() { phase_ = Phase::FIGHTING; }
    /// While this holds nobody spawns, strikes or recovers.
    bool ended() const { return phase_ != Phase::FIGHTING; }
    /// The level's end has been reported.
    bool over() const { return phase_ == Phase::OVER; }

    /// Starts the countdown during which a rez kit is on offer.
    void onHeroFell();
    /// These two answer the offer, and do nothing when there is none.
    void onRezkitUseDismissed();
    void onRezkitUseSelected();
    void onLevelComplete();

private:
    enum class Phase { FIGHTING, PARTY_DOWN, REVIVING, CELEBRATING, OVER };

    void onResuscitationMidEffect(Character& hero);
    void onResuscitationEndEffect();
    void enter(Phase phase);
    void endLevel(int reason);

    RunContext run_;
    platform::EventDispatcher& events_;
    Party& party_;
    Stamina& stamina_;
    Travel& travel_;
    Consumables& consumables_;

    int celebrationSoundId_ = RunSounds::idOf("celebration");
    int holyBeamSoundId_ = RunSounds::idOf("holy_beam");
    int resuscitationSoundId_ = RunSounds::idOf("resuscitation_hit");

    Phase phase_ = Phase::FIGHTING;
    double gracePeriod_ = 0;
    platform::Tween timer_;
    HolyBeamEffect rezEffect_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
