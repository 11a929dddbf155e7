/*
 * Presents the outcome of a run: the reason picks the subtitle, newly unlocked products fill the
 * footnote, and builds outside the browser get a row of sharing buttons. init reads the data and
 * creates the parts, which initFromXml and adjustContent then rely on.
 */
#include "app/screens/LevelEndWindow.h"

#include "app/Constants.h"
#include "app/display/Layout.h"
#include "app/store/StoreManager.h"
#include "framework/BuildConfig.h"
#include "framework/core/AudioManager.h"
#include "framework/core/TextManager.h"
#include "framework/states/StateActions.h"
#include "platform/data/Format.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

constexpr double SHARING_Y = 710;
constexpr double SHARING_SPACING = 150;

} // namespace

void LevelEndWindow::init(platform::Record data) {
    RunStatusWindow::init(data);
    // A missing reason reads as -1. A value that matches neither case leaves the subtitle as the
    // base class made it.
    if (const int reason = data["reason"].integer(-1); reason == LEVEL_END_REASON_DIED) {
        setSubtitle("gameplay.t0110");
    } else if (reason == LEVEL_END_REASON_LEVEL_COMPLETE) {
        setSubtitle("gameplay.t0120");
    }
    addUnlockedProducts(data["unlockedProducts"].integers());
    setIcon(rightButton(), "shop_button_icon");

    // In the browser sharingButtons_ stays empty, so the loop in adjustContent has nothing to
    // place.
    if (framework::build().isBrowser()) {
        return;
    }
    const std::string_view scores =
        framework::build().isIos() ? "gamecenter_button_icon" : "scoreloop_button_icon";
    sharingButtons_ = {createButton("leaderboardButton", "screen_button_1", scores),
                       createButton("facebookButton", "screen_button_1", "facebook_button_icon"),
                       createButton("twitterButton", "screen_button_1", "twitter_button_icon")};
    for (const ButtonPtr& button : sharingButtons_) {
        button->alignPivot();
        addChild(button);
    }
}

void LevelEndWindow::addUnlockedProducts(const std::vector<int>& ids) {
    std::string titles;
    for (const int id : ids) {
        // Ids that the store does not know are skipped. Two known products give "A, B", and with
        // none the footnote is not set.
        if (const framework::Product* product = StoreManager::instance().products().find(id)) {
            titles += (titles.empty() ? "" : ", ") + product->title();
        }
    }
    if (!titles.empty()) {
        setFootnote(platform::format(framework::getText("gameplay.t0200"), titles));
    }
}

void LevelEndWindow::initFromXml() {
    RunStatusWindow::initFromXml();
    if (framework::build().isBrowser()) {
        // Set after the base class has applied the configuration, so that this action is the one
        // that stays.
        centerButton().setTriggerAction(std::make_shared<framework::ActionSetGameState>(
            GAME_STATE_GAMEPLAY, platform::Json{{"restart", true}}));
    }
}

void LevelEndWindow::adjustContent() {
    RunStatusWindow::adjustContent();
    // In the sheet's coordinates the buttons stand at x = -150, 0 and 150. They are children of
    // the window and not of the sheet, so its transform is applied by hand, after the base class
    // has laid the sheet out.
    platform::Point place{-SHARING_SPACING, SHARING_Y};
    for (const ButtonPtr& button : sharingButtons_) {
        button->setScale(fitFactor());
        button->setPosition(sheet().transform().apply(place));
        place.x += SHARING_SPACING;
    }
}

void LevelEndWindow::show(double delay) {
    auto& audio = framework::AudioManager::instance();
    audio.playMusic(audio.getAudioItemId("music_2"));
    RunStatusWindow::show(delay);
}

} // namespace app
