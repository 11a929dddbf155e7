/*
 * Builds an offer as a poster of fixed design size, which is then scaled and centred as one piece.
 * The two buttons are not part of the poster, so adjustContent maps their design positions through
 * the poster's transform to keep them on it. init creates the parts and reads the price once;
 * adjustContent only scales and places, so it can run again whenever the stage changes.
 */
#include "app/screens/PromotionPackPopUp.h"

#include "app/Constants.h"
#include "app/billing/BillingManager.h"
#include "app/display/Layout.h"
#include "app/screens/DialogParts.h"
#include "app/store/StoreManager.h"
#include "framework/core/AssetManager.h"
#include "framework/core/ExtTextField.h"
#include "framework/core/TextManager.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"
#include "platform/display/Image.h"

namespace app {
namespace {

using framework::getText;
using platform::HAlign;
using platform::Point;
using platform::VAlign;

constexpr platform::Size PANEL{630, 800};

/// A text in the large font. It is placed, and turned, by the middle of its box.
struct Caption {
    Point center;
    platform::Size box;
    // Multiplies FONT_1_LARGE_HEIGHT, so 0.7 gives a text at 70 percent of the full height.
    double fontShare = 1;
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    double rotation = 0;
};

constexpr Point PICTURE_CENTER{315, 520};
constexpr Point RIBBON_CENTER{515, 112};
constexpr Point TAG_CENTER{530, 350};
// About 12.9 degrees. The tag and the price text share both this angle and TAG_CENTER, so the text
// stays aligned with the tag.
constexpr double TAG_ROTATION = platform::PI / 14;

// With its middle at 301 and a width of 530, the box runs from x 36 to 566; in height it runs from
// 40 to 160.
constexpr Caption TITLE{{301, 100}, {530, 120}, 1, HAlign::LEFT, VAlign::TOP};
constexpr Caption MESSAGE{{331, 385}, {590, 400}, 0.7, HAlign::LEFT, VAlign::TOP};
constexpr Caption CORNER{{531, 96}, {200, 110}, 0.8, HAlign::CENTER, VAlign::TOP, platform::PI / 4};
constexpr Caption PRICE{TAG_CENTER, {130, 55}, 1, HAlign::CENTER, VAlign::CENTER, TAG_ROTATION};

constexpr ButtonStyle DECLINE_BUTTON{ATLAS_1,      "store_action_button_1", 14, 26,
                                     FONT_2_SMALL, FONT_2_SMALL_HEIGHT};
constexpr ButtonStyle BUY_BUTTON{ATLAS_3, "promo_action_button_1", 16, 30, FONT_1_LARGE, FONT_1_LARGE_HEIGHT};
constexpr double DECLINE_WIDTH = 180;
constexpr double BUY_WIDTH = 240;
constexpr double BUTTON_GAP = 30;
constexpr double BUTTONS_Y = 722;

framework::ExtTextField& addCaption(platform::Container& parent, const Caption& caption,
                                    std::string_view text) {
    const auto field = parent.add<framework::ExtTextField>(
        caption.box.width, caption.box.height, text, FONT_1_LARGE, FONT_1_LARGE_HEIGHT * caption.fontShare);
    field->setAlign(caption.hAlign, caption.vAlign);
    // The position and the rotation both act on the pivot, so it has to be the middle of the box
    // for Caption's numbers to hold.
    field->alignPivot();
    field->setPosition(caption.center);
    field->setRotation(caption.rotation);
    return *field;
}

void addPicture(platform::Container& parent, std::string_view name, Point center, double rotation = 0) {
    const auto image = parent.add<platform::Image>(framework::texture(ATLAS_3, name));
    image->alignPivot();
    image->setPosition(center);
    image->setRotation(rotation);
}

std::string priceText() {
    const framework::Product* pack = StoreManager::instance().products().find(PROMO_PRODUCT_ID);
    // A product that is not in the list gives an empty price, and the caption is still built
    // around it.
    return pack ? BillingManager::instance().getIAP(pack->iapId).priceText : std::string();
}

} // namespace

void SpecialPromotionPopUp::init(platform::Record) {
    poster_ = add<platform::Container>();
    // The pivot is the panel's middle, so placing the poster at the middle of the stage centres
    // the panel.
    poster_->setPivot(PANEL.width / 2, PANEL.height / 2);
    const auto panel = makeDialogPanel();
    panel->setSize(PANEL.width, PANEL.height);
    poster_->addChild(panel);
    // The trim goes in after the panel and before the captions, so that the texts are drawn over
    // the ribbon and the tag.
    addTrim();
    addCaption(*poster_, TITLE, getText("specialPromotion.t0001"));
    addCaption(*poster_, CORNER, getText("specialPromotion.t0002"));
    addCaption(*poster_, MESSAGE, getText("specialPromotion.t0003"));
    addCaption(*poster_, PRICE, platform::format(getText("specialPromotion.t0004"), priceText()))
        .setWordWrap(false);
    addButtons();
}

void SpecialPromotionPopUp::addTrim() {
    addPicture(*poster_, "promo_image", PICTURE_CENTER);
    addPicture(*poster_, "promo_ribbon", RIBBON_CENTER);
    addPicture(*poster_, "promo_price_tag", TAG_CENTER, TAG_ROTATION);
}

// Children of the window itself, which is where its configuration looks for them.
void SpecialPromotionPopUp::addButtons() {
    addChild(makeActionButton("button1", DECLINE_BUTTON, DECLINE_WIDTH));
    addChild(makeActionButton("button2", BUY_BUTTON, BUY_WIDTH));
}

void SpecialPromotionPopUp::adjustContent() {
    const double scale = widthFactor();
    poster_->setScale(scale);
    // The poster must have its new scale and position before placeButton reads its transform, or
    // the buttons would follow the old layout.
    poster_->setPosition(stageSize().width / 2, stageSize().height / 2);

    const auto placeButton = [&](std::string_view name, double offset) {
        platform::DisplayObject& button = *childByName(name);
        button.setScale(scale);
        button.setPosition(poster_->transform().apply(Point{PANEL.width / 2 + offset, BUTTONS_Y}));
    };
    // Each button is moved by half the other's width plus half the gap, which centres the row. The
    // row is 180 + 30 + 240 = 450 wide, from 90 to 540 in the panel, with the buttons' middles at
    // 180 and 420.
    placeButton("button1", -(BUY_WIDTH + BUTTON_GAP) / 2);
    placeButton("button2", (DECLINE_WIDTH + BUTTON_GAP) / 2);
}

} // namespace app
