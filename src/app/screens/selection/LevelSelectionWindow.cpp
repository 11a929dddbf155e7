/*
 * Builds a strip of level cards from the thumbnails and turns taps on them into a run or a
 * purchase. A tap on an owned level selects its card, stores the level in Game and sets
 * loadPending_; the loading state is pushed when the strip's scroll completes. A new touch on the
 * strip or the entrance of any state clears the flag and so calls the run off. A purchase selects
 * the new level without starting it.
 */
#include "app/screens/selection/LevelSelectionWindow.h"

#include "app/billing/BillingManager.h"
#include "app/display/Layout.h"
#include "app/display/Widgets.h"
#include "app/game/Game.h"
#include "app/level/LevelManager.h"
#include "app/screens/ScrollPanels.h"
#include "app/screens/selection/Thumbnails.h"
#include "app/store/StoreManager.h"
#include "framework/BuildConfig.h"
#include "framework/core/TextManager.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/StateActions.h"

#include <nlohmann/json.hpp>

namespace app {

using framework::getText;
using framework::TransitionData;

namespace {

constexpr CardStripBase::Spacing LEVEL_STRIP{
    .cardHeight = LevelListItemRenderer::HEIGHT, .gap = 60, .endMargin = 170};
constexpr double STRIP_HEIGHT = LEVEL_STRIP.cardHeight + 65;

int levelIdOf(const framework::Product& product) {
    return product.customData["levelId"].integer(-1);
}

LevelCardModel makeLevelCard(const LevelThumbnail& thumbnail) {
    LevelCardModel card;
    card.product = StoreManager::instance().products().find(thumbnail.productId);
    card.titleText = getText(thumbnail.titleTextId);
    card.lockText = thumbnail.lockTextId.empty() ? "" : getText(thumbnail.lockTextId);
    card.iconTexture = uiTexture(thumbnail.texture);
    // A card without a product, or whose product names no known level, simply counts as not
    // completed. A missing "levelId" reads as -1.
    const Level* level = card.product ? LevelManager::instance().level(levelIdOf(*card.product)) : nullptr;
    card.completed = level && level->completed();
    return card;
}

} // namespace

void LevelSelectionWindow::init(platform::Record data) {
    SelectionScreen::init(data);
    hardRestart_ = data["restart"].boolean();
    addTitle(getText("levelSelection.t0200"));
    buildStrip();
    dressButtons(data["showCharactersButton"].boolean());

    listen(framework::GameStateManager::instance(), framework::EVENT_ENTER_STARTED,
           [this](const TransitionData& transition) {
               // Whichever state is entered, a run still waiting for the strip must not start from
               // behind it.
               loadPending_ = false;
               if (transition.toId() == GAME_STATE_LOAD_IN_GAME) {
                   strip_->stopScrolling();
               }
           });
    listen(BillingManager::instance(), framework::EVENT_PRODUCT_PURCHASED,
           [this](const framework::Product& product) { onProductPurchased(product); });
    selectChosenLevel();
}

void LevelSelectionWindow::buildStrip() {
    std::vector<LevelCardModel> cards;
    for (const auto& [id, thumbnail] : Thumbnails::instance().levels()) {
        cards.push_back(makeLevelCard(thumbnail));
        // The handler reaches this window through a plain pointer, so the cards must not be used
        // after the window is gone.
        cards.back().handler = [this](const framework::Product& product) { onActionTriggered(product); };
    }
    strip_ = add<CardStrip<LevelListItemRenderer>>(LEVEL_STRIP, std::move(cards));
    strip_->setClipContent(false);
    if (framework::build().isBrowser()) {
        styleScroller(*strip_, platform::Axis::HORIZONTAL);
    }
    listen(*strip_, platform::EVENT_BEGIN_INTERACTION, [this] { loadPending_ = false; });
    listen(*strip_, platform::EVENT_SCROLL_COMPLETE, [this] { onScrollComplete(); });
}

void LevelSelectionWindow::dressButtons(bool showCharactersButton) {
    centerButton().setVisible(false);
    if (hardRestart_) {
        setIcon(leftButton(), "home_button_icon");
    }
    useHeroesButton();
    rightButtonB().setVisible(showCharactersButton);
}

void LevelSelectionWindow::initFromXml() {
    SelectionScreen::initFromXml();
    // Relies on init() having run first, since that is where hardRestart_ is read. With no screen
    // beneath to go back to, the left button sets the main menu state instead.
    if (hardRestart_) {
        leftButton().setTriggerAction(std::make_shared<framework::ActionSetGameState>(GAME_STATE_MAIN_MENU));
    }
}

void LevelSelectionWindow::adjustContent() {
    SelectionScreen::adjustContent();
    const double scale = fillFactor();
    // The strip is centred between two buttons of the right column: with one ending at 100 and the
    // other at y 700, the middle is 400, and at scale 1 the strip of height 525 starts at 137.5.
    // Its width is divided by the scale because scaling multiplies it again: 1200 at scale 1.5 is
    // set as 800.
    const double middle = (rightButtonC().bounds().bottom() + rightButtonB().y()) / 2;
    strip_->setScale(scale);
    strip_->setY(middle - STRIP_HEIGHT * scale / 2);
    strip_->setSize(stageSize().width / scale, STRIP_HEIGHT);
}

void LevelSelectionWindow::onActionTriggered(const framework::Product& product) {
    // Set before the strip moves, so that a scroll that completes at once still finds it. For an
    // unowned level it is cleared, so the scroll that follows a purchase starts no run.
    loadPending_ = product.owned;
    if (product.owned) {
        select(*strip_->cardOf(product));
    } else {
        StoreManager::instance().purchase(product.id);
    }
}

void LevelSelectionWindow::selectChosenLevel() {
    // The start level is the fallback when the chosen level has no card. The search ends at the
    // first card found, and select() ignores it if it is not owned.
    for (const int levelId : {Game::instance().chosenLevelId(), Game::START_LEVEL_ID}) {
        const auto plays = [&](const CardModel& card) { return levelIdOf(*card.product) == levelId; };
        if (const LevelCardModel* card = strip_->find(plays)) {
            select(*card);
            return;
        }
    }
}

void LevelSelectionWindow::select(const LevelCardModel& card) {
    if (card.owned()) {
        strip_->select(card);
        Game::instance().setChosenLevelId(levelIdOf(*card.product));
    }
}

void LevelSelectionWindow::onProductPurchased(const framework::Product& product) {
    if (const LevelCardModel* card = strip_->cardOf(product)) {
        select(*card);
        StoreManager::instance().playItemPurchasedSound();
    }
}

void LevelSelectionWindow::onScrollComplete() {
    if (loadPending_) {
        // Cleared before the push, so that a further scroll completion cannot push the loading
        // state twice.
        loadPending_ = false;
        framework::GameStateManager::instance().pushState(
            GAME_STATE_LOAD_IN_GAME, platform::Json{{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}});
    }
}

} // namespace app
