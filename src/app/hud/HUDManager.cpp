/*
 * Builds the pieces of the HUD once into one view and passes the run's news and commands on to
 * them. init() must run before the pieces are used, as their pointers are not checked. update()
 * drives two groups: the tweens on the HUD's own scheduler advance at each call, while life bars
 * and feedback messages stand still as long as the run is paused.
 */
#include "app/hud/HUDManager.h"

#include "app/Constants.h"
#include "app/display/Layout.h"
#include "app/gameplay/Elevator.h"
#include "app/gameplay/GameplayManager.h"
#include "app/hud/AttackControls.h"
#include "app/hud/Countdown.h"
#include "app/hud/FeedbackSystem.h"
#include "app/hud/LifeBars.h"
#include "app/hud/PowerUpBar.h"
#include "app/hud/RezKitOffer.h"
#include "app/hud/RunReadouts.h"
#include "app/hud/StaminaBar.h"
#include "framework/pause/PauseManager.h"
#include "platform/core/Numbers.h"

namespace app {
namespace {

constexpr double STAMINA_BAR_MARGIN = 10;
constexpr double BOTTOM_BAR_GAP = 20;
constexpr double REZKIT_OFFER_ABOVE_BOTTOM = 200;

} // namespace

HUDManager::~HUDManager() {
    // There is no view if init() never ran.
    if (view_)
        view_->dispose();
}

void HUDManager::init(platform::Record config) {
    GameplayManager& run = GameplayManager::instance();

    // Back to front.
    view_ = std::make_shared<platform::Container>();
    view_->setName("hud");
    lifeBars_ = view_->add<LifeBars>();
    attackControls_ = view_->add<AttackControls>(run.activeActionButtons());
    bottomBar_ = view_->add<PowerUpBar>(config["hud"]["power-ups"]["power-up"]);
    readouts_ = view_->add<RunReadouts>();
    staminaBar_ = view_->add<StaminaBar>(scheduler_);
    view_->addChild(FeedbackSystem::instance().view());
    countdown_ = view_->add<Countdown>(scheduler_);
    rezkitOffer_ = view_->add<RezKitOffer>(*this);

    view_->listen(run, EVENT_PLAYER_DIED, [this, &run] { rezkitOffer_->show(run.hasRezKit()); });
    view_->listen(run, EVENT_END_TIMEOUT_TICKED, [this](const platform::Tween& timeout) {
        // The offer gets the time that remains: with 2 of 5 seconds gone, it is told 3.
        rezkitOffer_->setSecondsLeft(platform::toInt(timeout.totalTime() - timeout.currentTime()));
    });
    // Needs all the pieces above, and leaves the controls, the countdown and the offer hidden
    // until they are asked for.
    reset();
}

void HUDManager::reset() {
    const GameplayManager& run = GameplayManager::instance();
    readouts_->reset(run.coinDoublerOn());
    staminaBar_->reset(run.staminaDoublerOn());
    lifeBars_->reset();
    FeedbackSystem::instance().reset();
    showControls(false);
    stopCountdown();
    hideRezkitButtons();
}

void HUDManager::adjustContent() {
    GameplayManager& run = GameplayManager::instance();
    const double scale = fillFactor();
    // Stage pixels become HUD units: a stage 1280 wide at a scale of 2 gives an area 640 wide with
    // its centre at 320.
    const platform::Size area{stageSize().width / scale, stageSize().height / scale};
    const double centerX = area.width / 2;
    // The scale must be set before the touch areas are placed, because they convert global points
    // into the HUD's own coordinates.
    view_->setScale(scale);

    lifeBars_->adjustContent(area.width);
    // The stamina bar is moved before its left edge is read as the limit for the read-outs.
    staminaBar_->setX(area.width - STAMINA_BAR_MARGIN);
    readouts_->limitWidth(staminaBar_->left());
    FeedbackSystem::instance().adjustContent(area.width);
    countdown_->setPosition(centerX, area.height / 2);
    // The buttons are sized and placed first, since top() measures them below to stand the
    // power-up bar over the row.
    attackControls_->adjustActionButtons(area, scale);
    attackControls_->adjustTouchAreas(centerX, run.elevator(), run.playerPositionSlots());
    bottomBar_->fit(area.width);
    bottomBar_->setPosition(centerX, attackControls_->top() - BOTTOM_BAR_GAP);
    rezkitOffer_->fit(area.width);
    rezkitOffer_->setPosition(centerX, area.height - REZKIT_OFFER_ABOVE_BOTTOM);
}

void HUDManager::update(double deltaTime) {
    // This must stay outside the pause check: the countdown's tween runs on this scheduler, and
    // its end is what resumes the run.
    scheduler_.advanceTime(deltaTime);
    if (GameplayManager& run = GameplayManager::instance(); !run.paused()) {
        lifeBars_->follow(run.elevator(), run.playerPositionSlots());
        FeedbackSystem::instance().update();
    }
}

void HUDManager::setStandardCurrency(int value) {
    readouts_->setStandardCurrency(value);
}

void HUDManager::showEndlessIcon(bool show) {
    readouts_->showEndlessIcon(show);
}

void HUDManager::showControls(bool show) {
    showActionButtons(show);
    showStaminaBar(show);
    if (show)
        showBottomBar();
    else
        hideBottomBar();
}

void HUDManager::showActionButtons(bool show) {
    attackControls_->setVisible(show);
}

void HUDManager::showStaminaBar(bool show) {
    staminaBar_->setVisible(show);
}

void HUDManager::setStamina(double value) {
    staminaBar_->setStamina(value);
}

void HUDManager::warnStamina() {
    staminaBar_->warn();
}

void HUDManager::showPlayerLifeBars(bool show) {
    lifeBars_->showPlayerLifeBars(show);
}

void HUDManager::playerHealthChanged(int queueId, double value) {
    lifeBars_->playerHealthChanged(queueId, value);
}

// An enemy has to be added before the three calls below have any effect; for one that holds no bar
// they do nothing.
void HUDManager::enemyAdded(const Character& enemy) {
    lifeBars_->enemyAdded(enemy);
}

void HUDManager::enemyReady(const Character& enemy) {
    lifeBars_->enemyReady(enemy);
}

void HUDManager::enemyHealthChanged(const Character& enemy) {
    lifeBars_->enemyHealthChanged(enemy);
}

void HUDManager::enemyRemoved(const Character& enemy) {
    lifeBars_->enemyRemoved(enemy);
}

void HUDManager::showBottomBar() {
    // Refreshing comes before showing, so the bar does not appear with what it held when it was
    // hidden.
    bottomBar_->refresh();
    bottomBar_->setVisible(true);
}

void HUDManager::hideBottomBar() {
    bottomBar_->setVisible(false);
}

void HUDManager::onPowerUpUpdated(const PowerUp& powerUp, double progress) {
    bottomBar_->onPowerUpUpdated(powerUp, progress);
}

void HUDManager::startCountdown(int seconds, std::function<void()> callback) {
    // The callback, which may be empty, is called before the resume, so what it sets up is in
    // place when the run goes on.
    countdown_->start(seconds, [done = std::move(callback)] {
        if (done)
            done();
        framework::PauseManager::instance().resume(GameplayManager::instance());
    });
}

void HUDManager::stopCountdown() {
    countdown_->stop();
}

void HUDManager::hideRezkitButtons() {
    // Only hides the offer; neither of the answer events is dispatched here.
    rezkitOffer_->setVisible(false);
}

} // namespace app
