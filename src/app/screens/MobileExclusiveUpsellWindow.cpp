/*
 * Adds store badges and two side decorations to a confirmation window and pops the badges in with
 * tweens. init creates the parts once, adjustContent lays the window out for the stage, and show
 * queues the tweens on the window's own scheduler. That scheduler moves only in onEnterFrame, so
 * init has to ask for frames.
 */
#include "app/screens/MobileExclusiveUpsellWindow.h"

#include "app/Constants.h"
#include "app/display/Layout.h"
#include "app/screens/MenuButtons.h"
#include "framework/core/AssetManager.h"
#include "platform/display/Image.h"

namespace app {
namespace {

constexpr platform::Size UPSELL_PANEL{800, 900};
constexpr double MESSAGE_WIDTH = 650;
constexpr double UPSELL_MESSAGE_LIFT = 280;
constexpr double BADGE_TOP = 700;
constexpr double LEFT_DECORATION_X = -40;
constexpr double RIGHT_DECORATION_MARGIN = 60;

constexpr double BADGE_START_SCALE = 0.2;
constexpr double BADGE_SECONDS = 0.5;
constexpr double ANDROID_BADGE_DELAY = 0.25;

} // namespace

void MobileExclusiveUpsellWindow::init(platform::Record data) {
    ConfirmationWindow::init(data);
    messageField().setWidth(MESSAGE_WIDTH);
    leftDecoration_ = add<platform::Image>(framework::texture(ATLAS_4, "bg_deco_1"));
    rightDecoration_ = add<platform::Image>(framework::texture(ATLAS_4, "bg_deco_2"));
    addChild(android_.button = createMobileBadge(STORE_GOOGLE_PLAY));
    addChild(iphone_.button = createMobileBadge(STORE_APPLE_APP_STORE));
    android_.button->setName("androidBadge");
    iphone_.button->setName("iphoneBadge");
    android_.button->alignPivot();
    iphone_.button->alignPivot();
    setReceivesFrames(true);
}

void MobileExclusiveUpsellWindow::adjustContent() {
    const double scale = fitFactor();
    const double width = stageSize().width;
    panel().setSize(UPSELL_PANEL.width, UPSELL_PANEL.height);
    placeCentered(panel(), scale);
    arrangeButtons(scale);
    placeCentered(messageField(), scale);
    // The lift is in design units, so it is scaled like the panel: at a scale of 0.5 the text
    // moves up by 140.
    messageField().setY(messageField().y() - UPSELL_MESSAGE_LIFT * scale);

    android_.button->setScale(scale);
    // BADGE_TOP counts from the panel's top edge, so the panel must be sized and placed before its
    // bounds are read.
    android_.button->setPosition(width / 2, panel().bounds().y + BADGE_TOP * scale);
    placeCentered(*leftDecoration_, scale);
    leftDecoration_->setX(LEFT_DECORATION_X * scale);
    placeCentered(*rightDecoration_, scale);
    // On a stage 1000 wide, at scale 1, a decoration 200 wide gets an x of 740.
    rightDecoration_->setX(width - RIGHT_DECORATION_MARGIN * scale - rightDecoration_->width());
}

void MobileExclusiveUpsellWindow::show(double delay) {
    popIn(iphone_, 0);
    popIn(android_, ANDROID_BADGE_DELAY);
    ConfirmationWindow::show(delay);
}

void MobileExclusiveUpsellWindow::onEnterFrame(double seconds) {
    // While the window is hidden its scheduler stands still, so the badges' delays count only the
    // time in which it can be seen.
    if (visible()) {
        scheduler_.advanceTime(seconds);
    }
}

void MobileExclusiveUpsellWindow::popIn(Badge& badge, double delay) {
    // The start is a share of the final scale: with a fit factor of 0.5 the badge grows from 0.1
    // to 0.5.
    badge.button->setScale(BADGE_START_SCALE * fitFactor());
    badge.button->setAlpha(0);
    scheduler_.add(badge.entrance.reset(*badge.button, BADGE_SECONDS, platform::Transition::EASE_OUT_BACK)
                       .scaleTo(fitFactor())
                       .fadeTo(1)
                       .delay(delay));
}

} // namespace app
