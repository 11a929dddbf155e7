/*
 * Shows the chosen party as heroes standing in an elevator car and lets the player change it. Game
 * holds the party: the code edits it through assignHero() or randomizeParty(), then calls
 * placeParty(), which makes the car match it. Editing one position spans several events: a tap
 * notes the lane and pushes the line-up, picks are kept while that is open, and the last one is
 * applied once its exit has finished. Heroes are taken from GameplayManager's pools in placeHero()
 * and returned in dismissHero().
 */
#include "app/screens/selection/CharacterSelectionWindow.h"

#include "app/character/Character.h"
#include "app/display/Layout.h"
#include "app/display/Widgets.h"
#include "app/game/BrowserPlayButton.h"
#include "app/game/Game.h"
#include "app/gameplay/Elevator.h"
#include "app/gameplay/GameplayManager.h"
#include "app/gameplay/HeroAreas.h"
#include "app/screens/selection/CharacterLineupWindow.h"
#include "app/screens/selection/PartyChanges.h"
#include "app/screens/selection/StatsPlaque.h"
#include "app/screens/selection/Thumbnails.h"
#include "app/store/StoreManager.h"
#include "framework/BuildConfig.h"
#include "framework/core/Forgeline.h"
#include "framework/core/TextManager.h"
#include "framework/states/GameState.h"
#include "framework/states/GameStateManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace app {

using framework::GameStateManager;
using framework::getText;
using framework::TransitionData;
using platform::Point;

namespace {

constexpr Point BACKDROP_PLACE{0, -120};
constexpr double CAR_START_Y = -200;
// A share of the stage height: on a stage 800 high the car rests at y 440.
constexpr double CAR_REST_SHARE = 0.55;
constexpr double ENTRANCE_SECONDS = 0.75;
constexpr platform::Size SUBTITLE_BOX{600, 80};

// From the car's resting place, in units of the layout base.
constexpr double SUBTITLE_TOP = -370;
constexpr double PLAQUE_TOP = 40;
/// Under each hero, its figures.
constexpr PerLane<double> PLAQUE_X{-150, 0, 150};
/// Over each hero, as wide as the area that reaches it in a run, but shorter.
constexpr double BUTTON_CENTER_Y = -75;
constexpr double BUTTON_HEIGHT = 400;

Point carRest() {
    return {stageSize().width / 2, stageSize().height * CAR_REST_SHARE};
}

bool cameFromLevelSelection() {
    return GameStateManager::instance().isStateStacked(GAME_STATE_LEVEL_SELECTION);
}

/// One who may stand both at a side and in the centre counts as a side hero.
OwnedHeroes ownedHeroes() {
    OwnedHeroes heroes;
    for (const auto& [id, thumbnail] : platform::reversed(Thumbnails::instance().heroes())) {
        const framework::Product* product = StoreManager::instance().products().find(thumbnail.productId);
        // A thumbnail is left out if its product is unknown or not owned, or if it has no queues.
        // A hero with queues for the left and the centre goes into sides alone, so the dice do not
        // deal him into the centre.
        if (product && product->owned && !thumbnail.queues.empty()) {
            (thumbnail.fightsAtASide() ? heroes.sides : heroes.center)
                .push_back(product->customData["characterId"].integer());
        }
    }
    return heroes;
}

} // namespace

CharacterSelectionWindow::CharacterSelectionWindow() : SelectionScreen(BACKDROP_PLACE) {}

// Building: the parts first, then the party in the car, then what the screen listens to.

void CharacterSelectionWindow::init(platform::Record data) {
    SelectionScreen::init(data);
    // The order matters: showDetails() walks the plaques and buttons that buildPositions() makes,
    // and placeParty() fills the car and writes to the plaques.
    buildCarAndTitles();
    buildPositions();
    dressButtons();
    showDetails(false);
    placeParty();
    listenToPlayer();
    listenToLineupState();
}

void CharacterSelectionWindow::buildCarAndTitles() {
    const bool browser = framework::build().isBrowser();
    car_ = add<Elevator>();
    car_->init(Elevator::Kind::MENU);
    addChild(badges().shared_from_this()); // The car's ropes would cross them.
    // The browser build shows no title text but still needs the title object, since
    // SelectionScreen::adjustContent() places it unconditionally.
    addTitle(browser ? "" : getText("characterSelection.t0200"));
    subtitle_ = add<platform::TextField>(SUBTITLE_BOX.width, SUBTITLE_BOX.height,
                                         getText(browser ? "browser.t0002" : "characterSelection.t0201"),
                                         mediumFormat());
    subtitle_->setTouchable(false);
    subtitle_->alignPivot(platform::HAlign::CENTER, platform::VAlign::TOP);
}

void CharacterSelectionWindow::buildPositions() {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        Position& position = positions_[lane];
        position.button = addHeroStrip(*this, lane, BUTTON_HEIGHT);
        position.button->setName("position" + std::to_string(lane));
        position.button->setUseHandCursor(true);

        position.plaque = add<StatsPlaque>();
        position.plaque->alignPivot(platform::HAlign::CENTER, platform::VAlign::TOP);
    }
}

void CharacterSelectionWindow::dressButtons() {
    centerButton().setVisible(!cameFromLevelSelection());
    setIcon(rightButtonB(), "random_button_icon");
}

void CharacterSelectionWindow::listenToPlayer() {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        listen(*positions_[lane].button, platform::EVENT_TRIGGERED, [this, lane] { openLineup(lane); });
    }
    listen(rightButtonB(), platform::EVENT_TRIGGERED, [this] { randomize(); });
}

void CharacterSelectionWindow::listenToLineupState() {
    listen(GameStateManager::instance(), framework::EVENT_ENTER_STARTED,
           [this](const TransitionData& transition) {
               if (transition.toId() == GAME_STATE_CHARACTER_LINEUP) {
                   listenToLineup();
               }
           });
    listen(GameStateManager::instance(), framework::EVENT_EXIT_FINISHED,
           [this](const TransitionData& transition) {
               if (transition.fromId() == GAME_STATE_CHARACTER_LINEUP) {
                   onLineupClosed();
               }
           });
}

void CharacterSelectionWindow::initFromXml() {
    SelectionScreen::initFromXml();
    if (framework::build().isBrowser()) {
        setupBrowserPlayButton(centerButton());
    }
}

// Layout and showing.

void CharacterSelectionWindow::adjustContent() {
    SelectionScreen::adjustContent();
    car_->setScale(fillFactor());
    car_->setPosition(carRest());
    subtitle_->setScale(fitFactor());
    // The offset grows with fillFactor(), like the car, while the text itself is sized by
    // fitFactor(). At a fillFactor() of 1.5 the subtitle sits 555 above the car's resting place.
    subtitle_->setPosition(carRest() + Point{0, SUBTITLE_TOP} * fillFactor());
    layoutPositions();
}

void CharacterSelectionWindow::layoutPositions() {
    // Parts and offsets grow by the car's own factor, so they stay with the heroes. At a factor of
    // 2, lane 0's plaque lands 300 to the left of the car's resting place and 80 below it.
    const auto place = [](DisplayObject& part, Point fromCar) {
        part.setScale(fillFactor());
        part.setPosition(carRest() + fromCar * fillFactor());
    };
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        place(*positions_[lane].plaque, {PLAQUE_X[lane], PLAQUE_TOP});
        place(*positions_[lane].button, {HERO_AREAS[lane].offsetFromMiddle(), BUTTON_CENTER_Y});
    }
}

void CharacterSelectionWindow::show(double delay) {
    // Must come before SelectionScreen::show(), which starts the glide to BACKDROP_PLACE, so that
    // the glide begins at the origin. With the level selection beneath, it begins wherever the
    // backdrop already is.
    if (!cameFromLevelSelection()) {
        backdrop().setPosition(0, 0);
    }
    SelectionScreen::show(delay);
    // adjustContent() places the car at rest, so it is lifted here and then dropped back. The
    // details, hidden since init(), appear when it lands; until then no hero button can be tapped.
    car_->setY(CAR_START_Y);
    scheduler().add(entrance_.reset(*car_, ENTRANCE_SECONDS, platform::Transition::EASE_OUT_BACK)
                        .moveYTo(carRest().y)
                        .onComplete([this] { showDetails(true); }));
}

bool CharacterSelectionWindow::resting() const {
    // The subscription lives from the start of the line-up's entrance to the end of its exit, so
    // the screen counts as resting for that whole span.
    return SelectionScreen::resting() || lineupPicks_.active();
}

void CharacterSelectionWindow::showDetails(bool shown) {
    subtitle_->setVisible(shown);
    for (const Position& position : positions_) {
        position.plaque->setVisible(shown);
        position.button->setVisible(shown);
    }
}

void CharacterSelectionWindow::dispose() {
    // No pick may arrive during the teardown, and the heroes must leave the car before the base
    // class disposes of the screen.
    lineupPicks_.cancel();
    for (Position& position : positions_) {
        dismissHero(position);
    }
    SelectionScreen::dispose();
}

// The party. Its heroes are borrowed from the run's pools while they stand in this car, and given back when
// they leave it or the screen closes.

void CharacterSelectionWindow::placeParty() {
    const Lineup& party = Game::instance().chosenCharacterIds();
    // All who leave go first: one of them may be wanted in another position.
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        // A hero who already matches his lane is left undisturbed. When the party goes from 3, 5,
        // 7 to 7, 5, 3, heroes 3 and 7 are both back in the pools before lane 0 asks for 7.
        if (positions_[lane].hero && positions_[lane].hero->id() != party[lane]) {
            dismissHero(positions_[lane]);
        }
    }
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        if (!positions_[lane].hero) {
            placeHero(lane, party[lane]);
        }
    }
}

void CharacterSelectionWindow::placeHero(int lane, int characterId) {
    Position& position = positions_[lane];
    // A null from the pools leaves the lane empty and its plaque unchanged; the next placeParty()
    // tries that lane again.
    position.hero = GameplayManager::instance().characterPools().take(characterId);
    if (position.hero) {
        standInCar(*position.hero, lane);
        position.plaque->setFigures(
            framework::formatInt(platform::toInt(position.hero->data().displayHealth)),
            framework::formatInt(platform::toInt(position.hero->data().displayAttack)));
    }
}

void CharacterSelectionWindow::standInCar(Character& hero, int lane) {
    // A pooled hero may have been used before, so reset() comes first; the settings after it would
    // otherwise be at risk of being undone.
    hero.reset();
    hero.sprite()->setAlpha(1);
    hero.setPositionSlot(&GameplayManager::instance().playerPositionSlots()[lane]);
    hero.triggerAnimation(lane == QUEUE_CENTER ? ANIM_TRIGGER_IDLE_UP : ANIM_TRIGGER_IDLE_STAND);
    car_->addPlayer(hero);
    scheduler().add(hero);
}

void CharacterSelectionWindow::dismissHero(Position& position) {
    // The position is emptied before the hero is released, so calling this for an empty position,
    // or twice, does nothing.
    if (Character* hero = std::exchange(position.hero, nullptr)) {
        car_->removePlayer(*hero);
        GameplayManager::instance().characterPools().giveBack(*hero);
    }
}

void CharacterSelectionWindow::randomize() {
    randomizeParty(Game::instance().chosenCharacterIds(), ownedHeroes(),
                   framework::Forgeline::instance().random());
    placeParty();
}

// Editing one position: the line-up is told which, the screen keeps the last hero picked in it, and applies
// that pick when the line-up has closed, however it was closed.

void CharacterSelectionWindow::openLineup(int lane) {
    // A tap during a transition is dropped, so it cannot change the edited position while a
    // line-up is opening or closing.
    if (!GameStateManager::instance().transitioning()) {
        editedQueueId_ = lane;
        GameStateManager::instance().pushState(GAME_STATE_CHARACTER_LINEUP,
                                               CharacterLineupWindow::dataFor(lane));
    }
}

void CharacterSelectionWindow::listenToLineup() {
    // Runs when the line-up's entrance starts, and needs its window to exist by then. Each new
    // pick overwrites the one before.
    lineupPicks_ =
        framework::findWindow(GAME_STATE_CHARACTER_LINEUP)
            ->on(EVENT_CHARACTER_SELECTED, [this](int characterId) { chosenCharacterId_ = characterId; });
}

void CharacterSelectionWindow::onLineupClosed() {
    if (editedQueueId_ != NONE && chosenCharacterId_ != NONE) {
        assignHero(Game::instance().chosenCharacterIds(), editedQueueId_, chosenCharacterId_);
        placeParty();
    }
    // Cleared after every close, picked or not, so that an old pick cannot be applied to the next
    // position edited. Cancelling also ends what resting() reads from the subscription.
    editedQueueId_ = chosenCharacterId_ = NONE;
    lineupPicks_.cancel();
}

} // namespace app
