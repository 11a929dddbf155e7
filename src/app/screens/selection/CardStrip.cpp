/*
 * Sets up the scrolling list beneath the card strips and redraws its cards when the shop reports a
 * change. The cards are refreshed in place, so the selection code need not rebuild the strip after
 * a purchase.
 */
#include "app/screens/selection/CardStrip.h"

#include "app/billing/BillingManager.h"
#include "app/store/StoreManager.h"

namespace app {

namespace {

constexpr double SIDE_MARGIN = 30;
constexpr double SCROLL_SECONDS = 1;

} // namespace

// CardStrip's cards_ does not exist yet while this runs, so nothing here may cause a card to be
// made.
CardStripBase::CardStripBase(const Spacing& spacing, RendererFactory makeCard)
    : List(platform::Axis::HORIZONTAL,
           {.itemSize = {Card::WIDTH, spacing.cardHeight},
            .gap = spacing.gap,
            .padding = {SIDE_MARGIN, spacing.endMargin, SIDE_MARGIN, spacing.endMargin},
            .centered = true},
           std::move(makeCard)) {
    setName("strip");
    const auto refresh = [this] { refreshItems(); };
    listen(StoreManager::instance(), framework::EVENT_PRODUCT_ACTIVATED, refresh);
    listen(StoreManager::instance(), framework::EVENT_PRODUCT_DEACTIVATED, refresh);
    listen(BillingManager::instance(), framework::EVENT_IAP_UPDATED, refresh);
}

void CardStripBase::selectAt(int index) {
    setSelectedIndex(index);
    scrollToDisplayIndex(index, SCROLL_SECONDS);
}

} // namespace app
