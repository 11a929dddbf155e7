/*
 * Shows the heroes that may take one position of the car and reports each new selection as an
 * event. init() builds the panel and a strip with one card per eligible hero, and show() selects
 * the hero who already stands there. A tap on an owned hero selects it at once, while a tap on any
 * other starts a purchase, and the selection follows when the billing event arrives. All of these
 * paths end in select().
 */
#include "app/screens/selection/CharacterLineupWindow.h"

#include "app/Constants.h"
#include "app/billing/BillingManager.h"
#include "app/display/Layout.h"
#include "app/display/Widgets.h"
#include "app/game/Game.h"
#include "app/level/LevelManager.h"
#include "app/screens/DialogParts.h"
#include "app/screens/selection/Thumbnails.h"
#include "app/store/StoreManager.h"
#include "framework/core/TextManager.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace app {

using framework::Product;

namespace {

constexpr std::string_view QUEUE_ID = "queueId";

constexpr platform::Size PANEL{600, 645};
constexpr platform::Point FLOOR_INSET{10, 265};
constexpr platform::Size QUESTION_BOX{500, 46};
constexpr double QUESTION_TOP = 30;
constexpr platform::Point STRIP_INSET{30, 80};
constexpr CardStripBase::Spacing STRIP{
    .cardHeight = CharacterListItemRenderer::HEIGHT, .gap = 10, .endMargin = 140};
constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_ABOVE_BOTTOM = 80;

// The card keeps pointers to both the thumbnail and the product, so they must outlive the strip.
HeroCardModel makeCard(const HeroThumbnail& thumbnail, const Product& product, int queueId) {
    HeroCardModel card;
    card.product = &product;
    card.titleText = product.title();
    card.thumbnailData = &thumbnail;
    card.characterId = product.customData["characterId"].integer();
    // Only heroes for the left position are turned to the left; the others face right.
    card.direction = queueId == QUEUE_LEFT ? -1 : 1;
    card.characterAnimation = thumbnail.fightsAtASide() ? ANIM_TRIGGER_IDLE_STAND : ANIM_TRIGGER_IDLE_UP;
    const CharacterData& hero = *LevelManager::instance().charactersData().at(card.characterId);
    card.health = platform::toInt(hero.displayHealth);
    card.attack = platform::toInt(hero.displayAttack);
    return card;
}

} // namespace

platform::Json CharacterLineupWindow::dataFor(int queueId) {
    return {{QUEUE_ID, queueId}};
}

void CharacterLineupWindow::init(platform::Record data) {
    // Has to come first: the question's wording and the choice of heroes below both depend on it.
    queueId_ = data[QUEUE_ID].integer(queueId_);
    panel_ = makeDialogPanel();
    addChild(panel_);
    panel_->setSize(PANEL.width, PANEL.height);
    floor_ = add<platform::SlicedImage>(
        platform::SlicedTexture::horizontal(uiTexture("characters_coverflow_floor"), 10, 10));
    floor_->setWidth(PANEL.width - 2 * FLOOR_INSET.x);

    const auto title =
        add<platform::TextField>(QUESTION_BOX.width, QUESTION_BOX.height,
                                 framework::getText(queueId_ == QUEUE_CENTER ? "characterSelection.t0302"
                                                                             : "characterSelection.t0301"),
                                 mediumFormat());
    title->setColor(ACCENT_COLOR);
    title->setWordWrap(false);
    title_ = title;

    // Names count from 1, so two buttons are called "button1" and "button2".
    for (int number = 1; number <= buttonCount_; ++number) {
        addChild(buttons_.emplace_back(
            makeActionButton("button" + std::to_string(number), DIALOG_BUTTON, BUTTON_WIDTH)));
    }
    buildStrip();
    listen(BillingManager::instance(), framework::EVENT_PRODUCT_PURCHASED,
           [this](const Product& product) { onProductPurchased(product); });
}

void CharacterLineupWindow::buildStrip() {
    std::vector<HeroCardModel> cards;
    for (const auto& [id, thumbnail] : Thumbnails::instance().heroes()) {
        const Product* hero = StoreManager::instance().products().find(thumbnail.productId);
        // Heroes whose product the store doesn't know are left out, as are those that may not take
        // this position. Every card in the strip therefore has a product.
        if (hero && thumbnail.mayTake(queueId_)) {
            cards.push_back(makeCard(thumbnail, *hero, queueId_));
            cards.back().handler = [this](const Product& product) { onActionTriggered(product); };
        }
    }
    strip_ = add<CardStrip<CharacterListItemRenderer>>(STRIP, std::move(cards));
}

void CharacterLineupWindow::adjustContent() {
    const platform::Size screen = stageSize();
    const double scale = widthFactor();
    const double top = (screen.height - PANEL.height * scale) / 2;

    // The width is in design units: a screen 1000 wide at scale 0.5 gives 1000 / 0.5 - 60 = 1940,
    // which scales back to 970 and leaves 15 on either side.
    strip_->setSize(screen.width / scale - 2 * STRIP_INSET.x, STRIP.cardHeight);
    placeCentered(*panel_, scale, top);
    placeCentered(*floor_, scale, top + FLOOR_INSET.y * scale);
    placeCentered(*title_, scale, top + QUESTION_TOP * scale);
    placeCentered(*strip_, scale, top + STRIP_INSET.y * scale);
    for (int index = 0; index < buttonCount_; ++index) {
        buttons_[index]->setScale(scale);
        // Spaces the buttons evenly over the screen, not the panel: two on a screen 900 wide go to
        // x 300 and 600, and a single one to the middle.
        buttons_[index]->setPosition(screen.width * (index + 1) / (buttonCount_ + 1),
                                     top + (PANEL.height - BUTTON_ABOVE_BOTTOM) * scale);
    }
}

void CharacterLineupWindow::show(double delay) {
    BaseConfirmationWindow::show(delay);
    // queueId_ is used as an index here, so the dialog must have been given a real position by
    // init(), which also makes the strip.
    const auto standsThere = [&](const HeroCardModel& card) {
        return card.characterId == Game::instance().chosenCharacterIds()[queueId_];
    };
    // A hero who stands there but isn't owned is not selected. Otherwise this goes through
    // select(), so listeners get the event on opening too.
    if (const HeroCardModel* card = strip_->find(standsThere); card && card->owned()) {
        select(*card);
    }
}

void CharacterLineupWindow::onActionTriggered(const Product& product) {
    if (product.owned) {
        // Safe to dereference only because the product comes from a card of this same strip, and
        // cardOf() compares addresses.
        select(*strip_->cardOf(product));
    } else {
        // Nothing is selected yet; onProductPurchased() does that once the purchase is reported.
        StoreManager::instance().purchase(product.id);
    }
}

// The card must be one of the strip's own models, not a copy, since the strip works out its index
// from its address. Picking the selected card again neither scrolls nor sends the event.
void CharacterLineupWindow::select(const HeroCardModel& card) {
    if (!strip_->isSelected(card)) {
        strip_->select(card);
        dispatch(EVENT_CHARACTER_SELECTED, card.characterId);
    }
}

void CharacterLineupWindow::onProductPurchased(const Product& product) {
    // The event covers every purchase, so products without a card here are passed over, without
    // the sound.
    if (const HeroCardModel* card = strip_->cardOf(product)) {
        select(*card);
        StoreManager::instance().playItemPurchasedSound();
    }
}

} // namespace app
