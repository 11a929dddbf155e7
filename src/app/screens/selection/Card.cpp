/*
 * Builds the parts that the selection cards share and fills them from the model that a subclass
 * supplies. The constructor makes the parts once; showItem() then rewrites everything that depends
 * on the model, so one card can show different items in turn. Both buttons lead to onTapped(),
 * which passes the product to the model's handler and leaves the choice between selecting and
 * buying to it.
 */
#include "app/screens/selection/Card.h"

#include "app/display/Widgets.h"
#include "app/screens/PriceTag.h"
#include "framework/construct/products/Product.h"

namespace app {

using platform::Button;
using platform::SlicedTexture;

namespace {

constexpr double TITLE_HEIGHT = 50;
constexpr double PRICE_WIDTH = 150;
constexpr double PRICE_GAP = 10;
constexpr double PRICE_FONT_SIZE = FONT_1_MEDIUM_HEIGHT * 0.8;

SlicedTexture frameSkin(std::string_view name) {
    return SlicedTexture::horizontal(uiTexture(name), 24, 8);
}

SlicedTexture priceSkin(std::string_view name) {
    return SlicedTexture::horizontal(uiTexture(name), 9, 15);
}

} // namespace

// A card without a product counts as not owned.
bool CardModel::owned() const {
    return product && product->owned;
}

Card::Card(const Style& style)
    : style_(style), skinButton_(add<Button>()), pictureLayer_(add<Container>()),
      title_(std::make_shared<platform::TextField>(WIDTH, TITLE_HEIGHT, "", mediumFormat())),
      priceButton_(add<Button>()), priceIcon_(makeImage("game_currency_1_icon_3")) {
    skinButton_->setName("skinButton");
    skinButton_->setSkins(frameSkin("coverflow_level_off"), frameSkin("coverflow_level_on"));
    // A selected card keeps the frame that is otherwise shown while it is pressed.
    skinButton_->setSkin(Button::Look::SELECTED, frameSkin("coverflow_level_on"));
    skinButton_->setWidth(SKIN_BUTTON_WIDTH);
    skinButton_->setPosition((WIDTH - SKIN_BUTTON_WIDTH) / 2, style.skinTop);
    // The layer covers the frame button, so it must let taps through.
    pictureLayer_->setTouchable(false);

    title_->setName("title");
    title_->setVAlign(platform::VAlign::TOP);
    title_->setWordWrap(false);
    addPart(title_, 0);

    priceButton_->setName("priceButton");
    priceButton_->setSkins(priceSkin("store_action_button_6_up"), priceSkin("store_action_button_6_down"));
    priceButton_->setLabelFormat(framework::textFormat(FONT_1_MEDIUM, PRICE_FONT_SIZE));
    priceButton_->setGap(PRICE_GAP);
    priceButton_->setWidth(PRICE_WIDTH);
    priceButton_->setPosition((WIDTH - PRICE_WIDTH) / 2, style.priceTop);

    for (Button* button : {skinButton_.get(), priceButton_.get()}) {
        button->setUseHandCursor(true);
        listen(*button, platform::EVENT_TRIGGERED, [this] { onTapped(); });
    }
}

void Card::showItem() {
    const bool enabled = model().enabled();
    title_->setText(model().titleText);
    title_->setAlpha(enabled ? 1 : style_.disabledTitleAlpha);
    skinButton_->setTouchable(enabled);
    skinButton_->setAlpha(enabled ? 1 : style_.disabledSkinAlpha);
    skinButton_->setSelected(isSelected());
    showPrice();
}

void Card::addPart(const platform::DisplayObjectPtr& part, double top) {
    // Uses the width that the part has now, so the part must be sized before it is added: one 200
    // wide lands at (300 - 200) / 2 = 50.
    part->setPosition((WIDTH - part->width()) / 2, top);
    part->setTouchable(false);
    addChild(part);
}

platform::Point Card::skinCenter() const {
    return skinButton_->bounds().center();
}

void Card::showPrice() {
    // Enabled is tested first and guarantees the product that is dereferenced in the next line.
    const bool forSale = model().enabled() && !model().owned();
    const PriceTag price = forSale ? PriceTag::of(*model().product) : PriceTag{};
    // An owned or disabled card gets a blank tag, and a tag without text hides the button.
    priceButton_->setVisible(!price.text.empty());
    priceButton_->setIcon(price.inCoins ? priceIcon_ : nullptr);
    priceButton_->setLabel(price.text);
}

void Card::onTapped() {
    // The index has to be tested before model() is called, because a subclass may use it to look
    // the model up in a vector.
    if (index() >= 0 && model().enabled()) {
        model().handler(*model().product);
    }
}

} // namespace app
