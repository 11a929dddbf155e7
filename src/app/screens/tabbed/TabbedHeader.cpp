/*
 * Shows a window title with an optional coin balance and at most one button, sharing a single
 * strip of variable width. The constructor creates the parts that the window data asks for, and
 * layout() then hands out the space from right to left: button, balance, title. It runs again
 * whenever the span or the balance changes, because a longer number takes room from the title.
 */
#include "app/screens/tabbed/TabbedHeader.h"

#include "app/billing/BillingManager.h"
#include "app/display/Widgets.h"
#include "app/screens/DialogParts.h"
#include "app/screens/tabbed/TabbedWindowData.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"

namespace app {

namespace {

constexpr double HEADER_OBJECT_PAD_X = 10;
constexpr platform::Rect TITLE_BOX{20, 20, 300, 60};
constexpr double BUTTON_TOP = 10;
constexpr double GET_MORE_WIDTH = 180;
constexpr double SCORES_WIDTH = 320;
constexpr double SCORES_ICON_GAP = 10;
constexpr double BALANCE_TOP = 20;
constexpr double BALANCE_ICON_GAP = 5;
/// What the title keeps for itself, however narrow the screen and long the balance.
constexpr double MIN_TITLE_WIDTH = 130;

} // namespace

TabbedHeader::TabbedHeader(const TabbedWindowData& data)
    : background_(add<platform::Image>(uiTexture("store_header"))),
      title_(add<platform::TextField>(TITLE_BOX.width, TITLE_BOX.height, data.titleText, largeFormat())) {
    setName("header");
    background_->setBlendMode(platform::BlendMode::NONE);
    title_->setHAlign(platform::HAlign::LEFT);
    title_->setWordWrap(false);
    title_->setPosition(TITLE_BOX.x, TITLE_BOX.y);
    if (data.showBalance) {
        addBalance();
    }
    // In a browser neither button is made, whatever the data asks for. The title and balance are
    // already in place by now.
    if (framework::build().isBrowser()) {
        return;
    }
    if (data.showGetMoreCurrencyButton) {
        button_ = makeActionButton("getMoreButton", DIALOG_BUTTON, GET_MORE_WIDTH);
        addChild(button_);
    } else if (data.showScoresButton) {
        addScoresButton();
    }
}

void TabbedHeader::setSpan(double width) {
    span_ = width;
    layout();
}

void TabbedHeader::addBalance() {
    // A button is used here just to get an icon beside a label; with touch off it cannot be
    // pressed.
    balance_ = add<platform::Button>();
    balance_->setName("balance");
    balance_->setTouchable(false);
    balance_->setLabelFormat(largeFormat());
    balance_->setIcon(uiTexture("game_currency_1_icon_1"));
    balance_->setGap(BALANCE_ICON_GAP);

    BillingManager& billing = BillingManager::instance();
    // The current amount is shown first, since the event below reports later changes only. This
    // runs layout() while span_ is still 0: the room is then negative and the scale clamps to 0,
    // until setSpan() supplies the real width.
    showBalance(billing.standardCurrencyCredits());
    listen(billing, framework::EVENT_BALANCE_CHANGED,
           [this](const framework::BalanceData& balance) { showBalance(balance.standardCurrencyCredits); });
}

void TabbedHeader::addScoresButton() {
    button_ = makeActionButton("scoresButton", DIALOG_BUTTON, SCORES_WIDTH);
    button_->setLabel(framework::getText("stats.t0200"));
    button_->setIcon(
        uiTexture(framework::build().isIos() ? "store_gamecenter_icon" : "store_scoreloop_icon"));
    button_->setGap(SCORES_ICON_GAP);
    listen(*button_, platform::EVENT_TRIGGERED, [] { GameStatsManager::instance().openLeaderboards(); });
    addChild(button_);
}

void TabbedHeader::showBalance(int coins) {
    balance_->setLabel(framework::formatInt(coins));
    layout();
}

void TabbedHeader::layout() {
    background_->setWidth(span_);
    // The right edge still free. Each part placed moves it left, so the order of the blocks
    // decides who gets space first.
    double right = span_ - HEADER_OBJECT_PAD_X;
    if (button_) {
        button_->alignPivot(platform::HAlign::RIGHT, platform::VAlign::TOP);
        button_->setPosition(right, BUTTON_TOP);
        right = button_->bounds().x - HEADER_OBJECT_PAD_X;
    }
    if (balance_) {
        // With a span of 640 and a button 180 wide, right is 440 and the room is 440 - 20 - 130 -
        // 10 = 280. A balance 350 wide is then scaled to 0.8, while a narrower one keeps its full
        // size.
        const double room = right - TITLE_BOX.x - MIN_TITLE_WIDTH - HEADER_OBJECT_PAD_X;
        balance_->setScale(std::clamp(room / balance_->width(), 0.0, 1.0));
        // Must be read after the scaling, as both the right alignment and the vertical centring
        // need the scaled size.
        const platform::Rect area = balance_->bounds();
        balance_->setPosition(right - area.width, BALANCE_TOP + (TITLE_BOX.height - area.height) / 2);
        right = balance_->x() - HEADER_OBJECT_PAD_X;
    }
    title_->setWidth(std::clamp(right - TITLE_BOX.x, MIN_TITLE_WIDTH, TITLE_BOX.width));
}

} // namespace app
