/*
 * Adds the title, the icons and an animated entrance to the menu frame. show needs the positions
 * that adjustContent has set, as the controls are moved away from them and slid back by tweens.
 * These tweens run on the window's scheduler, so the entrance halts while the window is hidden or
 * resting. The title starts when the bar has arrived, or, after another screen had the backdrop,
 * when that has glided home.
 */
#include "app/screens/MainMenuWindow.h"

#include "app/Constants.h"
#include "app/display/Layout.h"
#include "app/game/BrowserPlayButton.h"
#include "app/screens/TitleAnimation.h"
#include "framework/BuildConfig.h"
#include "framework/construct/AppMetadata.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Fonts.h"

namespace app {
namespace {

constexpr double TITLE_DROP = 120;
constexpr double MORE_GAMES_TOP = 20;

constexpr double FIRST_ENTRANCE_DELAY = 1;
constexpr double SLIDE_SECONDS = 0.75;
constexpr double SIDE_DELAY = 0.5;
constexpr double SLIDE_DISTANCE = 300;

} // namespace

void MainMenuWindow::init(platform::Record data) {
    BackdropWindow::init(data);
    entranceDelay_ = data["afterStartUp"].boolean() ? FIRST_ENTRANCE_DELAY : 0;

    title_ = std::make_shared<TitleAnimation>();
    // The base class has put the backdrop at the bottom, so the title lies just above it and
    // behind the controls.
    addChildAt(title_, childIndex(backdrop()) + 1);
    scheduler().add(*title_);

    setIcon(leftButton(), "awards_button_icon");
    setIcon(centerButton(), "play_button_icon");
    setIcon(rightButton(), "shop_button_icon");
    setIcon(leftButtonB(), "settings_button_icon");
    useHeroesButton();

    const bool browser = framework::build().isBrowser();
    leftButtonC_ = createButton("leftButtonC", "screen_button_6");
    leftButtonC_->setWidth(leftButtonC_->width());
    leftButtonC_->setLabelFormat(framework::textFormat(FONT_1_MEDIUM, FONT_1_MEDIUM_HEIGHT));
    // Decided once, when the window is built: passing the limit while the menu is open does not
    // reveal the button.
    leftButtonC_->setVisible(!browser &&
                             framework::AppMetadata::instance().totalUpTime() > MORE_GAMES_MIN_APP_UP_TIME);
    addChild(leftButtonC_);
    rightButtonC().setVisible(!browser);
}

void MainMenuWindow::initFromXml() {
    BackdropWindow::initFromXml();
    if (framework::build().isBrowser()) {
        setupBrowserPlayButton(centerButton());
    }
}

void MainMenuWindow::adjustContent() {
    BackdropWindow::adjustContent();
    const double scale = fitFactor();
    title_->setScale(scale);
    title_->setPosition(stageSize().width / 2, stageSize().height / 2 + TITLE_DROP * scale);
    leftButtonC_->setScale(scale);
    leftButtonC_->setPosition(0, MORE_GAMES_TOP * scale);
}

void MainMenuWindow::show(double delay) {
    slideControlsIn();
    // Also ends a glide that is still under way on the shared backdrop.
    backdrop().setPosition(0, 0);
    auto& audio = framework::AudioManager::instance();
    audio.playMusic(audio.getAudioItemId("music_2"));
    BackdropWindow::show(delay);
}

void MainMenuWindow::slideControlsIn() {
    auto spare = entrances_.begin();
    const auto enter = [&](platform::DisplayObject& control, platform::Point offset,
                           double delay) -> platform::Tween& {
        // Each call uses up one of the five tweens in entrances_, so a sixth control needs a
        // larger array.
        platform::Tween& tween = spare++->reset(control, SLIDE_SECONDS, platform::Transition::EASE_OUT);
        // The target is read before the control is displaced, so this must stay ahead of
        // setPosition. After start-up a side control waits 1 + 0.5 seconds and arrives at 2.25.
        scheduler().add(tween.moveTo(control.x(), control.y()).delay(entranceDelay_ + delay));
        control.setPosition(control.position() + offset);
        return tween;
    };
    const double distance = SLIDE_DISTANCE * fitFactor();
    enter(bottom(), {0, distance}, 0).onComplete([this] { title_->start(); });
    enter(leftButtonB(), {-distance, 0}, SIDE_DELAY);
    enter(*leftButtonC_, {-distance, 0}, SIDE_DELAY);
    enter(rightButtonB(), {distance, 0}, SIDE_DELAY);
    badges().setAlpha(0);
    // With no offset the badges stay in place and only fade in.
    enter(badges(), {}, SIDE_DELAY).fadeTo(1);
}

void MainMenuWindow::onBackdropRegained() {
    title_->stop();
    // The backdrop can outlive this window, so the callback holds a weak pointer to the title
    // instead of `this`. The title may also be disposed while something still owns it, hence the
    // second check.
    backdrop().moveTo(0, 0, [title = std::weak_ptr(title_)] {
        if (const auto alive = title.lock(); alive && !alive->disposed()) {
            alive->start();
        }
    });
}

} // namespace app
