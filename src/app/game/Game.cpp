/*
 * Ties the managers, the save and the state machine to the application's events. The constructor
 * publishes the managers through the locator and creates the start-up, which gets the frames until
 * openForPlay raises initialized_; after that they go to the main loop, unless the game is paused.
 * The same flag holds back writeSave. Going into the background saves, flushes and then pauses
 * through the pause tree, and dispose takes the states down before the managers they use.
 */
#include "app/game/Game.h"

#include "app/App.h"
#include "app/extensions/ExtensionsManager.h"
#include "app/game/Managers.h"
#include "app/game/SaveGame.h"
#include "app/game/StartUp.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Forgeline.h"
#include "framework/core/StorageManager.h"
#include "framework/core/Trace.h"
#include "platform/data/DataError.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

#include <set>

namespace app {
namespace {

using framework::GameActions;

// The back key pops these. The main menu, gameplay and the level end have branches of their own in
// onBackKeyPressed, and in any other state the key does nothing.
constexpr std::array STATES_THAT_BACK_CLOSES{GAME_STATE_INGAME_MENU, GAME_STATE_MORE, GAME_STATE_SCORES,
                                             GAME_STATE_SETTINGS,    GAME_STATE_SHOP, GAME_STATE_MORE_GAMES,
                                             GAME_STATE_NEWS};

// The table is indexed by character id and can have empty slots, so the range is tested first,
// then the slot, then the type. The -1 that readChoices passes for a missing id fails the first
// test.
bool isHero(int id) {
    const CharacterTable& characters = LevelManager::instance().charactersData();
    return id >= 0 && id < std::ssize(characters) && characters[id] &&
           characters[id]->behaviorType == BEHAVIOR_TYPE_PLAYER;
}

void executeActions(const GameActions& actions) {
    for (const auto& action : actions) {
        action->doAction();
    }
}

// Runs front to back like executeActions, so a batch that must be undone in reverse has to arrive
// in that order.
void revertActions(const GameActions& actions) {
    for (const auto& action : actions) {
        action->undoAction();
    }
}

} // namespace

Game::Game() : managers_(std::make_unique<Managers>()), save_(std::make_unique<SaveGame>()) {
    // These entries point into managers_, so dispose clears the locator along with it. The ads
    // entry is left for openForPlay to set.
    locator().billing = &managers_->billing;
    locator().store = &managers_->store;
    locator().states = &managers_->states;
    locator().extensions = &ExtensionsManager::instance();
    locator().stats = &managers_->stats;
    locator().social = &managers_->social;

    time_.resume();
    framework::AudioManager::instance().enableAudio();
    setReceivesFrames(true);
    listen(*this, EVENT_QUIT_APPLICATION_REQUESTED, [] { App::instance().onQuitApplicationRequested(); });
    startUp_ = std::make_unique<StartUp>(*this, *managers_);
}

Game::~Game() = default;

void Game::dispose() {
    // A second call finds the managers gone and returns.
    if (!managers_) {
        return;
    }
    // From here on writeSave does nothing, so a save requested during the teardown cannot store a
    // half-dismantled game.
    initialized_ = false;
    // Windows use the managers to the last, and both the stage and a finger can keep one alive.
    platform::Stage& root = framework::Forgeline::instance().stage();
    root.touches().cancelAll();
    root.touches().endHover();
    managers_->states.dispose();
    GameBase::dispose();
    root.releaseRetired();
    startUp_.reset();
    managers_.reset();
    locator() = {};
}

void Game::onEnterFrame(double seconds) {
    if (!initialized_) {
        startUp_->update();
    } else if (!paused_) {
        mainLoop(seconds);
    }
}

void Game::mainLoop(double seconds) {
    managers_->reactions.update();
    // Time moves on before gameplay, the HUD and the tutorial, so what they read from time()
    // belongs to this frame. The reactions above still see the previous frame's time.
    time_.update(seconds);
    managers_->gameplay.update(seconds);
    managers_->hud.update(seconds);
    managers_->tutorial.update(seconds);
}

void Game::pause() {
    paused_ = true;
    time_.pause();
    // resume() does not pop this menu, so the player comes back to it. With any other state on
    // top, nothing is pushed.
    if (states().currentStateId() == GAME_STATE_GAMEPLAY) {
        states().pushState(GAME_STATE_INGAME_MENU);
    }
    dispatch(EVENT_GAME_PAUSED);
}

void Game::resume() {
    paused_ = false;
    time_.resume();
    dispatch(EVENT_GAME_RESUMED);
}

void Game::listenToApp() {
    App& application = App::instance();
    listen(application, EVENT_APP_ACTIVATED, [this] { onAppActivated(); });
    listen(application, EVENT_APP_DEACTIVATED, [this] { onAppDeactivated(); });
    listen(application, EVENT_BACK_KEY_PRESSED, [this] { onBackKeyPressed(); });
}

void Game::listenForSaves(platform::EventDispatcher& manager) {
    listen(manager, framework::EVENT_SAVE_CHANGED, [this] { writeSave(); });
}

void Game::listenForActions(platform::EventDispatcher& manager) {
    listen(manager, framework::EVENT_PROCESS_ACTIONS,
           [](const GameActions& actions) { executeActions(actions); });
}

void Game::listenForReverts(platform::EventDispatcher& manager) {
    listen(manager, framework::EVENT_REVERT_ACTIONS,
           [](const GameActions& actions) { revertActions(actions); });
}

void Game::openForPlay() {
    initialized_ = true;
    locator().ads = &managers_->ads;
}

void Game::onAppActivated() {
    managers_->pauseTree.resume(*this);
    if (states().isStateStacked(GAME_STATE_MORE)) {
        social().HACK_checkFacebookLikes();
    }
}

void Game::onAppDeactivated() {
    // The write must precede the flush, or the flush would miss the latest changes. Both come
    // before the pause because a mobile system may end a background application without further
    // notice.
    writeSave();
    framework::StorageManager::instance().flushStorage();
    managers_->pauseTree.pause(*this);
}

void Game::onBackKeyPressed() {
    const std::string_view top = states().currentStateId();
    if (top == GAME_STATE_MAIN_MENU) {
        dispatch(EVENT_QUIT_APPLICATION_REQUESTED);
    } else if (top == GAME_STATE_GAMEPLAY) {
        states().pushState(GAME_STATE_INGAME_MENU);
    } else if (top == GAME_STATE_LEVEL_END) {
        states().setState(GAME_STATE_MAIN_MENU);
    } else if (std::count(STATES_THAT_BACK_CLOSES.begin(), STATES_THAT_BACK_CLOSES.end(), top) > 0) {
        states().popState();
    }
}

void Game::readSave() {
    try {
        save_->read(managers_->saveOrder());
    } catch (const platform::DataError& error) {
        quitOverFailedCheck(FLURRY_EVENT_SAVEGAME_CHECKSUM_ERROR, error.what());
        // Should exit come back, this keeps a save that failed its check from being read further
        // or taken for a new player's.
        return;
    }
    // Only a new player has no game section. One of the wrong type was made by hand: its choices fall back
    // one by one, and the rest of the save stands.
    if (save_->hasGameSection()) {
        readChoices(save_->gameSection());
    } else {
        startAfresh();
    }
}

void Game::readChoices(platform::Record section) {
    Lineup lineup = START_LINEUP;
    for (std::size_t lane = 0; lane < lineup.size(); ++lane) {
        if (const int id = section["chosenCharacterIds"][lane].integer(-1); isHero(id)) {
            lineup[lane] = id;
        }
    }
    // A default can bring a hero who already stands in another lane.
    const bool distinct = std::set<int>(lineup.begin(), lineup.end()).size() == lineup.size();
    // For example, a save with heroes 2 and 1 in the outer lanes and nothing valid in the centre
    // gives {2, 2, 1}, as the centre keeps its default 2. That is two distinct ids for three
    // lanes, so the whole lineup goes back to {0, 2, 1}.
    chosenCharacterIds_ = distinct ? lineup : START_LINEUP;

    const int levelId = section["chosenLevelId"].integer(-1);
    chosenLevelId_ = managers_->levels.level(levelId) ? levelId : START_LEVEL_ID;
}

void Game::writeSave() {
    // Before the save has been read, the game holds defaults, and writing them would replace the
    // player's progress.
    if (initialized_) {
        save_->write({{"chosenCharacterIds", chosenCharacterIds_}, {"chosenLevelId", chosenLevelId_}},
                     managers_->saveOrder());
    }
}

void Game::startAfresh() {
    chosenCharacterIds_ = START_LINEUP;
    chosenLevelId_ = START_LEVEL_ID;
    managers_->giveStarterItems();
}

void Game::resetGame() {
    // The order matters: erasing comes before the starter items, which it would otherwise wipe,
    // and the save is written after both so that it holds the new game.
    for (framework::SaveParticipant* participant : managers_->resetOrder()) {
        participant->erase();
    }
    startAfresh();
    writeSave();
    dispatch(EVENT_GAME_RESET);
    states().setState(GAME_STATE_MAIN_MENU);
    logEvent(FLURRY_EVENT_GAME_RESET);
}

void Game::logEvent(std::string_view id) {
    extensions().flurryLogEvent(id);
}

void Game::quitOverFailedCheck(std::string_view event, std::string_view message) {
    logEvent(event);
    framework::logError(message);
    framework::Forgeline::instance().host().exit(EXIT_FAILURE);
}

} // namespace app
