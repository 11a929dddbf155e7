#pragma once

#include "app/Constants.h"
#include "framework/GameBase.h"
#include "framework/pause/Pausable.h"
#include "framework/time/Time.h"
#include "platform/data/Record.h"

namespace app {

class SaveGame;
class StartUp;
struct Managers;

/// The character id of the hero in each lane.
using Lineup = std::array<int, QUEUE_COUNT>;

/// The game root: owns the managers, runs the start-up and the main loop, and keeps the save game.
class Game final : public framework::GameBase, public framework::Pausable {
public:
    static constexpr int START_CHARACTER_ID_LEFT = 0;
    static constexpr int START_CHARACTER_ID_CENTER = 2;
    static constexpr int START_CHARACTER_ID_RIGHT = 1;
    static constexpr Lineup START_LINEUP{START_CHARACTER_ID_LEFT, START_CHARACTER_ID_CENTER,
                                         START_CHARACTER_ID_RIGHT};
    static constexpr int START_LEVEL_ID = 0;

    static Game& instance() { return static_cast<Game&>(GameBase::instance()); }

    Game();
    ~Game() override;

    /// Whether the start-up has finished.
    bool initialized() const { return initialized_; }
    /// Stands still only while the application is in the background.
    const framework::Time& time() const { return time_; }

    /// The hero screens edit it in place.
    Lineup& chosenCharacterIds() { return chosenCharacterIds_; }
    int chosenLevelId() const { return chosenLevelId_; }
    void setChosenLevelId(int id) { chosenLevelId_ = id; }

    /// A save that fails its check ends the program.
    void readSave();
    /// Does nothing until the start-up has finished.
    void writeSave();

    bool paused() const override { return paused_; }
    /// Covers a run with the in-game menu.
    void pause() override;
    void resume() override;

    /// Back to a new player's game, after the player has confirmed it, and on to the main menu.
    void resetGame();

    // What the start-up calls.

    /// Lets the application's activation, deactivation and back key reach the game, once the libraries are
    /// there.
    void listenToApp();
    /// A manager that changes its section of the save asks for it to be written.
    void listenForSaves(platform::EventDispatcher& manager);
    /// A manager that hands out products or rewards asks for their actions to be done.
    void listenForActions(platform::EventDispatcher& manager);
    /// A manager that takes products or rewards back asks for their actions to be undone.
    void listenForReverts(platform::EventDispatcher& manager);
    /// The start-up's last step calls it first. From then on the game is initialised, so the save is written,
    /// and the offer wall may pay out: no sooner, as reading the save would overwrite its coins.
    void openForPlay();
    /// Reports data that failed its check, in words for the log, and ends the program.
    void quitOverFailedCheck(std::string_view event, std::string_view message);

    /// Takes down the states and the managers.
    void dispose() override;

private:
    void onEnterFrame(double seconds) override;
    void mainLoop(double seconds);
    void onAppActivated();
    void onAppDeactivated();
    void onBackKeyPressed();
    void readChoices(platform::Record section);
    void startAfresh();
    void logEvent(std::string_view id);

    bool initialized_ = false;
    bool paused_ = false;
    framework::Time time_;
    Lineup chosenCharacterIds_ = START_LINEUP;
    int chosenLevelId_ = START_LEVEL_ID;
    std::unique_ptr<Managers> managers_;
    std::unique_ptr<SaveGame> save_;
    std::unique_ptr<StartUp> startUp_;
};

} // namespace app
