#pragma once

#include "app/gameplay/BloodBursts.h"
#include "app/gameplay/CoinBursts.h"

namespace app {

class AttackInput;
class Bodies;
class EnemyArrival;
class Lanes;
class Party;
class RunEnding;
class Stamina;
struct Doubler;

/// The fight itself: who strikes when, what a blow does, and what follows a kill.
class Combat {
public:
    struct Parts {
        Party& party;
        Lanes& lanes;
        Stamina& stamina;
        EnemyArrival& arrival;
        Bodies& bodies;
        RunEnding& ending;
        const Doubler& coinDoubler;
    };

    Combat(RunContext run, Parts parts);

    /// Subscribes to the animation events of a newly made enemy.
    void listenTo(Character& enemy);
    /// Clears away blood and coins.
    void reset();

    void regenerateEnemies(double seconds);
    /// Starts the attacks that are due: the heroes' whose lanes are held, then the enemies'.
    void processInteractions(const AttackInput& input, bool attacksAreFree);
    void updateTokens() { coins_.update(); }

    /// A hero's blow lands, on every enemy of its lane.
    void onPlayerAttackAnimation(Character& hero);
    /// Does nothing to one that is in the air or dead.
    void attackEnemy(Character& enemy, double damage);

private:
    void attack(Character& hero, bool free);
    void startEnemyAttack(Character& enemy);
    void onEnemyAttackAnimation(Character& enemy);
    void kill(Character& enemy);
    void onEnemyDieAnimation(Character& enemy);

    void wound(Character& victim, double damage);
    void playAttack(Character& attacker);
    void playBlow(const Character& attacker);
    /// Gives whether the death has a sound of its own.
    bool playDeath(Character& character);

    RunContext run_;
    Parts parts_;
    BloodBursts blood_;
    CoinBursts coins_;
    std::vector<int> hitGruntIds_;
    std::vector<int> deathGruntIds_;
    SoundRation hitGrunts_;
    SoundRation deathGrunts_;
};

} // namespace app
