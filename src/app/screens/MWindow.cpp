/*
 * Builds the frame that the menus share and holds it to the edges of the stage. init creates the
 * parts, and adjustContent gives them one common scale and positions worked out from the stage
 * size, so it can run again whenever that changes. The coin label is filled once and then follows
 * the billing manager's balance event.
 */
#include "app/screens/MWindow.h"

#include "app/Constants.h"
#include "app/billing/BillingManager.h"
#include "app/display/Layout.h"
#include "framework/BuildConfig.h"
#include "framework/core/Fonts.h"
#include "framework/util/Util.h"

namespace app {
namespace {

constexpr double BOTTOM_BUTTON_GAP = 100;
constexpr double BOTTOM_MARGIN_GAP = 20;
constexpr double CORNER_BUTTON_LIFT = 200;
/// Above the other corner button.
constexpr double HEROES_BUTTON_LIFT = 5;
constexpr platform::Point TOP_BUTTON_OFFSET{20, 55};
constexpr double EDGE_MARGIN = 10;
constexpr double BALANCE_FONT_SIZE = FONT_1_LARGE_HEIGHT * 0.75;
constexpr double BALANCE_GAP = 5;
constexpr double BALANCE_WIDTH = 350;

} // namespace

void MWindow::init(platform::Record) {
    buildBar();
    rightButtonB_ = createButton("rightButtonB", "screen_button_4");
    rightButtonC_ = createButton("rightButtonC", "screen_button_4", "get_more_button_icon");
    leftButtonB_ = createButton("leftButtonB", "screen_button_5");
    for (const ButtonPtr& button : {rightButtonB_, rightButtonC_, leftButtonB_}) {
        addChild(button);
    }
    buildBalance();
    // Made in every build, so that badges() is valid everywhere, but left empty outside the
    // browser.
    badges_ = add<platform::Container>();
    if (framework::build().isBrowser()) {
        badges_->addChild(createMobileBadge(STORE_GOOGLE_PLAY));
        badges_->addChild(createMobileBadge(STORE_APPLE_APP_STORE));
    }
}

void MWindow::buildBar() {
    bottom_ = add<platform::Container>();
    bottom_->setName("bottom");
    centerButton_ = createButton("centerButton", "screen_button_2");
    leftButton_ = createButton("leftButton", "screen_button_1");
    rightButton_ = createButton("rightButton", "screen_button_1");
    for (const ButtonPtr& button : {centerButton_, leftButton_, rightButton_}) {
        // With the pivot in the middle, x is a button's centre, which the offset below counts on.
        button->alignPivot();
        bottom_->addChild(button);
    }
    // A centre button 200 wide and side buttons 140 wide give (200 + 140) / 2 + 100 = 270, which
    // leaves 100 between the edges. The right button shares the left one's skin, so one offset
    // serves both.
    const double offset = (centerButton_->width() + leftButton_->width()) / 2 + BOTTOM_BUTTON_GAP;
    leftButton_->setX(-offset);
    rightButton_->setX(offset);
}

void MWindow::buildBalance() {
    balance_ = add<platform::Button>();
    balance_->setName("balance");
    balance_->setTouchable(false);
    balance_->setLabelFormat(framework::textFormat(FONT_1_LARGE, BALANCE_FONT_SIZE));
    balance_->setAlign(platform::HAlign::RIGHT, platform::VAlign::CENTER);
    balance_->setGap(BALANCE_GAP);
    balance_->setMinWidth(BALANCE_WIDTH);
    setIcon(*balance_, "game_currency_1_icon_2");

    BillingManager& billing = BillingManager::instance();
    // The event reports later changes only, so the present balance is put in here.
    balance_->setLabel(framework::formatInt(billing.standardCurrencyCredits()));
    listen(billing, framework::EVENT_BALANCE_CHANGED, [this](const framework::BalanceData& balance) {
        balance_->setLabel(framework::formatInt(balance.standardCurrencyCredits));
    });
}

void MWindow::useHeroesButton() {
    // Disposes the old button, so a reference taken earlier from rightButtonB() must not be used
    // afterwards, and an icon set before is lost. The new button gets its place at the next
    // adjustContent.
    rightButtonB_->dispose();
    rightButtonB_ = createButton("rightButtonB", "screen_button_7", "characters_button_icon");
    rightButtonBLift_ = HEROES_BUTTON_LIFT;
    addChild(rightButtonB_);
}

void MWindow::adjustContent() {
    const auto [width, height] = stageSize();
    const double scale = fitFactor();
    const auto place = [scale](platform::DisplayObject& part, double x, double y) {
        part.setScale(scale);
        part.setPosition(x, y);
    };
    // On a stage 960 high at scale 0.5 the bar's middle is at 960 - 120 * 0.5 = 900, and the
    // corner buttons start 100 higher, at 800.
    place(*bottom_, width / 2, height - (BOTTOM_BUTTON_GAP + BOTTOM_MARGIN_GAP) * scale);
    const double cornerY = bottom_->y() - CORNER_BUTTON_LIFT * scale;
    place(*leftButtonB_, 0, cornerY);
    place(*rightButtonB_, width - rightButtonB_->width() * scale, cornerY - rightButtonBLift_ * scale);
    // The offset pushes the button past the right edge: 120 wide at scale 1 on a stage 640 wide,
    // it starts at 540 and ends 20 outside.
    place(*rightButtonC_, width + (TOP_BUTTON_OFFSET.x - rightButtonC_->width()) * scale,
          TOP_BUTTON_OFFSET.y * scale);
    place(*balance_, width - (balance_->width() + EDGE_MARGIN) * scale, EDGE_MARGIN * scale);
    place(*badges_, EDGE_MARGIN * scale, EDGE_MARGIN * scale);
}

} // namespace app
