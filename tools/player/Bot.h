#pragma once

#include "app/gameplay/Lanes.h"
#include "player/Player.h"

namespace tools::player {

struct BotSettings {
    enum class Style {
        AIMING,      ///< Holds a lane while an enemy stands in it.
        HOLDING_ALL, ///< Holds all three, whatever happens.
        IDLE,        ///< Watches.
    };

    Style style = Style::AIMING;
    /// From seeing a change in a lane to pressing or letting go.
    double reactionSeconds = 0.25;
    bool touch = false; ///< Fingers on the attack buttons in place of the arrow keys.
    bool usesPowerUps = false;
    bool usesRezKits = false;
    /// When aiming, it leaves a lane alone while the hero has more than this share of health.
    double fightsBelowHealth = 1;
};

/// Fights a run as a person would: it watches the game, and acts only through keys and touches. It taps
/// tutorial pop-ups away.
class Bot {
public:
    static constexpr double LONGEST_RUN_SECONDS = 1800;

    explicit Bot(Player& player, BotSettings settings = {}) : player_(player), settings_(settings) {}

    /// From any menu, by way of the loading dialog. The player must own the level.
    void startRun(int levelId);
    /// Lets go of everything and plays on in another way.
    void change(BotSettings settings);

    /// Looks and acts, for the frame to come.
    void act();
    void play(double seconds);
    void playUntil(std::string_view what, const std::function<bool()>& done,
                   double seconds = LONGEST_RUN_SECONDS);
    /// Until the results screen has entered. Gives whether the level was won.
    bool playToEnd();

private:
    struct Hand {
        bool down = false;
        double waited = 0; ///< Since it saw that it should be doing the opposite.
        platform::Point spot;
    };

    void fight();
    bool wants(int lane) const;
    void setHand(int lane, bool down);
    void letGo();
    void usePowerUps();
    /// A tap within one frame, if the control is showing.
    void poke(std::string_view name);

    Player& player_;
    BotSettings settings_;
    app::PerLane<Hand> hands_;
    double nextPowerUpMs_ = 0;
};

/// Of the three heroes in the run.
double lowestHealthRatio();

/// The save of a player with no supplies who owns every level, has seen the tutorial and has chosen these
/// heroes.
nlohmann::json veteranSave(const app::PerLane<int>& lineup = {0, 2, 1});

} // namespace tools::player
