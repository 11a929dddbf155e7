/*
 * Draws one row of a product list, for goods, consumables and achievements alike. The constructor
 * builds all the parts once; showItem() then fills them from the view at the current index,
 * deciding from its render type and its product's state what is shown and whether the row can be
 * tapped. A tap is passed with the product's id to the view's own handler. The collection is held
 * by reference and must outlive the row.
 */
#include "app/screens/tabbed/CustomListItemRenderer.h"

#include "app/display/Widgets.h"
#include "app/gameplay/GameplayManager.h"
#include "app/powerups/PowerUpManager.h"
#include "app/screens/PriceTag.h"
#include "framework/construct/products/ContentHandlers.h"
#include "framework/construct/products/ListCollection.h"
#include "framework/construct/products/Product.h"
#include "platform/core/Numbers.h"

namespace app {

using framework::Product;
using framework::ProductView;
using platform::HAlign;
using platform::Image;
using platform::TextField;
using platform::VAlign;

namespace {

constexpr platform::Point ICON_CENTER{76, 80};
constexpr double BADGE_TOP = 116;
constexpr platform::Size BADGE_TEXT_SLACK{5, 3};
constexpr double TEXT_LEFT = 148;
constexpr double TEXT_MARGIN = 12;
constexpr double TITLE_TOP = 8;
constexpr double TITLE_HEIGHT = 50;
/// What a title leaves free for a ribbon in the corner.
constexpr double RIBBON_CLEARANCE = 56;
constexpr double COST_TOP = 53;
constexpr double COST_GAP = 10;
constexpr double DESCRIPTION_TOP = 55;
constexpr double DESCRIPTION_TOP_BELOW_COST = 95;
constexpr double DESCRIPTION_BOTTOM = 160;
constexpr platform::Size SPECIAL_TEXT_BOX{84, 40};

constexpr double TITLE_FONT_SIZE = FONT_1_MEDIUM_HEIGHT * 0.95;
constexpr double FIGURE_FONT_SIZE = FONT_1_MEDIUM_HEIGHT * 0.85;
constexpr platform::Color PRICE_COLOR = 0xeeeeee;
constexpr platform::Color BLOCKED_TINT = 0xb4b4b4;

platform::SlicedTexture rowSkin(std::string_view name) {
    return platform::SlicedTexture::horizontal(uiTexture(name), 7, 4);
}

/// How many the player holds of what a consumable product gives.
int stockOf(const Product& product) {
    // The product's first action tells which item it gives, and the product type tells where that
    // item is counted. A product without actions, or of another type, counts as none held.
    if (product.actions.empty()) {
        return 0;
    }
    const platform::Record gift = product.actions.front()->data();
    GameplayManager& gameplay = GameplayManager::instance();
    switch (product.type) {
    case ITEM_TYPE_POWER_UP_CONSUMABLE:
        return PowerUpManager::instance().getPowerUp(gift["powerUpId"].integer())->consumableQuantity();
    case ITEM_TYPE_START_AHEAD_CONSUMABLE:
        return gameplay.startAheads().at(gift["startAheadId"].integer()).consumableQuantity;
    case ITEM_TYPE_REZKIT_CONSUMABLE:
        return gameplay.rezkits().at(gift["rezkitId"].integer()).consumableQuantity;
    default: return 0;
    }
}

} // namespace

CustomListItemRenderer::CustomListItemRenderer(const framework::ListCollection& collection, double width)
    : collection_(collection), rowWidth_(width), button_(add<platform::Button>()),
      background_(std::make_shared<platform::SlicedImage>(rowSkin("store_list_item"))),
      parts_(add<Container>()), icon_(parts_->add<Image>()), ribbon_(parts_->add<Image>()),
      coin_(makeImage("game_currency_1_icon_2")) {
    // The up skin is kept in background_ because showItem() tints it for blocked rows.
    button_->setSkin(platform::Button::Look::UP, background_);
    button_->setSkin(platform::Button::Look::DOWN, rowSkin("store_list_item_down"));
    button_->setBlendMode(platform::BlendMode::NONE);
    button_->setSize(width, HEIGHT);
    listen(*button_, platform::EVENT_TRIGGERED, [this] { onTapped(); });

    parts_->setName("parts");
    // The parts lie over the button, so they must let touches through for the row to be tappable.
    parts_->setTouchable(false);
    icon_->setName("icon");
    icon_->setPosition(ICON_CENTER);
    ribbon_->setName("ribbon");
    addTexts();
    addRibbonText();
    addBadge();
}

const ProductView& CustomListItemRenderer::data() const {
    return collection_.getItemAt(index());
}

void CustomListItemRenderer::addTexts() {
    // The column between the icon and the right margin: a row 600 wide leaves 440.
    const double width = rowWidth_ - TEXT_LEFT - TEXT_MARGIN;
    title_ = parts_->add<TextField>(width, TITLE_HEIGHT, "",
                                    framework::textFormat(FONT_1_MEDIUM, TITLE_FONT_SIZE));
    title_->setAlign(HAlign::LEFT, VAlign::TOP);
    title_->setWordWrap(false);
    title_->setPosition(TEXT_LEFT, TITLE_TOP);

    description_ = parts_->add<TextField>(width, 0, "", smallFormat());
    description_->setName("description");
    description_->setAlign(HAlign::LEFT, VAlign::TOP);
    description_->setX(TEXT_LEFT);

    // A button serves here for its icon beside a label; inside the untouchable parts_ it cannot be
    // pressed. Its height comes from the coin, which showCost() gives it as an icon.
    cost_ = parts_->add<platform::Button>();
    cost_->setName("cost");
    cost_->setAlign(HAlign::LEFT, VAlign::CENTER);
    cost_->setGap(COST_GAP);
    cost_->setSize(width, coin_->height());
    cost_->setPosition(TEXT_LEFT, COST_TOP);
}

void CustomListItemRenderer::addRibbonText() {
    specialRibbon_ = parts_->add<Image>(uiTexture("product_special_ribbon"));
    specialRibbon_->setName("specialRibbon");
    specialText_ = parts_->add<TextField>(SPECIAL_TEXT_BOX.width, SPECIAL_TEXT_BOX.height, "", smallFormat());
    specialText_->setWordWrap(false);
    // The pivot must be in the middle before placing and turning, so that the text tilts by 45
    // degrees about the ribbon's centre.
    specialText_->alignPivot();
    specialText_->setPosition(specialRibbon_->bounds().center());
    specialText_->setRotation(-platform::PI / 4);
}

void CustomListItemRenderer::addBadge() {
    badge_ = parts_->add<Image>(uiTexture("store_consumable_quantity_background"));
    badge_->setName("badge");
    badge_->setPosition(ICON_CENTER.x - badge_->width() / 2, BADGE_TOP);
    // The text box is slightly larger than the badge; with its pivot in the middle it overlaps the
    // badge evenly on all sides.
    count_ = parts_->add<TextField>(badge_->width() + BADGE_TEXT_SLACK.width,
                                    badge_->height() + BADGE_TEXT_SLACK.height, "",
                                    framework::textFormat(FONT_1_MEDIUM, FIGURE_FONT_SIZE));
    count_->setName("count");
    count_->setWordWrap(false);
    count_->alignPivot();
    count_->setPosition(badge_->bounds().center());
}

void CustomListItemRenderer::showItem() {
    const ProductView& view = data();
    const Product& product = *view.product;
    const bool achievement = view.renderType == framework::RENDER_TYPE_ACHIEVEMENT;
    const bool consumable = view.renderType == framework::RENDER_TYPE_STORE_CONSUMABLE;
    const bool ribboned = achievement ? product.earned : product.owned;
    // A product that costs 0 is not for sale, so it shows no price and cannot be blocked, yet it
    // can still be tapped while not owned. Requirements block a row only while it is for sale.
    const bool forSale = !achievement && !product.owned && product.cost != 0;
    const bool blocked = forSale && !view.requirementsText.empty();

    // A consumable stays tappable even when owned or blocked, and an achievement is not tappable.
    const bool tappable = consumable || (!achievement && !product.owned && !blocked);
    button_->setEnabled(tappable);
    button_->setUseHandCursor(tappable);
    background_->setColor(blocked ? BLOCKED_TINT : platform::WHITE);

    icon_->setTexture(framework::texture(view.iconAtlas, view.iconTexture));
    icon_->alignPivot();
    ribbon_->setTexture(uiTexture(achievement ? "award_earned_ribbon" : "product_owned_ribbon"));
    ribbon_->setX(rowWidth_ - ribbon_->width());
    ribbon_->setVisible(ribboned);
    title_->setText(view.titleText);
    // In a row 600 wide the title gets 396 beside a ribbon and 440 without one.
    title_->setWidth(rowWidth_ - TEXT_LEFT - (ribboned ? RIBBON_CLEARANCE : TEXT_MARGIN));
    specialText_->setText(view.specialText);
    specialRibbon_->setVisible(!view.specialText.empty());

    // The cost must be settled first, because showDescription() reads its visibility to choose
    // where the description starts.
    showCost(forSale, blocked);
    showDescription(product.owned || product.earned);
    showBadge(consumable);
}

void CustomListItemRenderer::showCost(bool forSale, bool blocked) {
    const PriceTag price = forSale ? PriceTag::of(*data().product) : PriceTag{};
    cost_->setVisible(!price.text.empty());
    cost_->setIcon(price.inCoins ? coin_ : nullptr);
    cost_->setLabelFormat(blocked ? framework::textFormat(FONT_1_MEDIUM, FONT_1_MEDIUM_HEIGHT, ACCENT_COLOR)
                                  : framework::textFormat(FONT_1_MEDIUM, FIGURE_FONT_SIZE, PRICE_COLOR));
    // The requirements follow the price with no separator added, so any space between them must
    // come from the texts themselves.
    cost_->setLabel(blocked ? price.text + data().requirementsText : price.text);
}

void CustomListItemRenderer::showDescription(bool gained) {
    description_->setText(gained ? data().actionedText : data().descriptionText);
    // The bottom edge stays at 160: below a cost the description starts at 95 and is 65 high,
    // otherwise it starts at 55 and is 105 high.
    description_->setY(cost_->visible() ? DESCRIPTION_TOP_BELOW_COST : DESCRIPTION_TOP);
    description_->setHeight(DESCRIPTION_BOTTOM - description_->y());
}

void CustomListItemRenderer::showBadge(bool consumable) {
    // The render type decides whether there is a badge, while stockOf() goes by the product type.
    // A consumable with none held still shows its badge, with a 0 on the plain background.
    const int stock = consumable ? stockOf(*data().product) : 0;
    badge_->setTexture(uiTexture(stock != 0 ? "store_consumable_quantity_on_background"
                                            : "store_consumable_quantity_background"));
    badge_->setVisible(consumable);
    count_->setText(consumable ? std::to_string(stock) : "");
}

void CustomListItemRenderer::onTapped() {
    // With a negative index there is no item to look up, so the tap is ignored.
    if (index() >= 0) {
        data().handler->actionTriggered(data().product->id);
    }
}

} // namespace app
