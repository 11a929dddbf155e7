#pragma once

#include "app/gameplay/Bodies.h"
#include "app/gameplay/Combat.h"
#include "app/gameplay/EnemyArrival.h"
#include "app/gameplay/Party.h"
#include "app/gameplay/RunEnding.h"
#include "app/gameplay/ShaftTremors.h"
#include "app/gameplay/Stamina.h"
#include "app/gameplay/Travel.h"

namespace app {

/// The parts of a run, and the order in which they start, take their turns in a frame, and are cleared away.
/// One is built at start-up and serves every run.
class Run {
public:
    /// The run's events are sent from `events`.
    Run(RunContext context, platform::EventDispatcher& events, CharacterPools& pools,
        Consumables& consumables, const AttackInput& input);

    /// Subscribes to the animation events of a newly made actor.
    void listenTo(Character& actor);
    void setupText();

    /// Gives back all that the last run borrowed.
    void clear();
    void start(const Level& level, const PerLane<int>& heroIds);
    void update(double deltaTime);

    Lanes& lanes() { return lanes_; }
    Party& party() { return party_; }
    Stamina& stamina() { return stamina_; }
    Travel& travel() { return travel_; }
    ShaftTremors& tremors() { return tremors_; }
    RunEnding& ending() { return ending_; }
    Combat& combat() { return combat_; }

private:
    void beginJourney(const Level& level);
    void onCompleteStartDelay();
    void onWaveStarted(const WaveStartedData& data);

    RunContext context_;
    Consumables& consumables_;
    const AttackInput& input_;

    Lanes lanes_;
    Party party_;
    Stamina stamina_;
    Travel travel_;
    ShaftTremors tremors_;
    EnemyArrival arrival_;
    Bodies bodies_;
    RunEnding ending_;
    Combat combat_;

    int blastSoundId_ = RunSounds::idOf("elevator_blast");
    std::string finalWaveText_;
    std::string endlessText_;
    bool startDelayOver_ = false;
    platform::Tween openingTimer_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
