/*
 * Places the menu button, coin counter, wave line and endless sign, and keeps them current during
 * a run. The wave line follows EVENT_WAVE_STARTED by itself, while coins and the endless sign are
 * pushed in by the owner. reset() has to precede each run, and showEndlessIcon() has to follow it,
 * because reset() hides that sign.
 */
#include "app/hud/RunReadouts.h"

#include "app/Constants.h"
#include "app/level/LevelManager.h"
#include "framework/core/TextManager.h"
#include "framework/states/GameStateManager.h"
#include "framework/util/Util.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"

namespace app {
namespace {

using platform::HAlign;

constexpr std::string_view STR_WAVE_ENDLESS = "gameplay.t0300";
constexpr std::string_view STR_WAVE_END = "gameplay.t0301";

constexpr double MENU_TOUCH_SIZE = 100;
constexpr platform::Point COIN_ICON{92, 14};
constexpr platform::Rect COIN_BOX{152, 18, 300, 46};
constexpr platform::Rect WAVE_BOX{10, 88, 300, 46};
constexpr double WAVE_FONT_SIZE = 33;
constexpr platform::Point ENDLESS_ICON{8, 132};

} // namespace

// Each initializer also adds a child to this container, so the order of the members in the class
// decides the order in which the children are added.
RunReadouts::RunReadouts()
    : wave_(hud::addLine(*this, WAVE_BOX, WAVE_FONT_SIZE, HAlign::LEFT)),
      coinIcon_(hud::addImage(*this, "standard_currency_icon_1")),
      endlessIcon_(hud::addImage(*this, "endless_ingame_icon")),
      coins_(hud::addLine(*this, COIN_BOX, FONT_1_MEDIUM_HEIGHT, HAlign::LEFT)) {
    wave_->setName("waveLabel");
    coins_->setName("coinCounter");
    coinIcon_->setName("coinIcon");
    endlessIcon_->setName("endlessIcon");
    coinIcon_->setPosition(COIN_ICON);
    endlessIcon_->setPosition(ENDLESS_ICON);

    const auto menu = add<platform::Button>();
    menu->setName("menuButton");
    const platform::Texture& pressed = uiTexture("ingame_menu_button_down");
    menu->setSkins(uiTexture("ingame_menu_button_up"), pressed);
    // Hovering shows the same texture as pressing.
    menu->setSkin(platform::Button::Look::HOVER, pressed);
    // Sets a lower limit on the area that takes touches, apart from the size of the artwork.
    menu->setMinTouchSize(MENU_TOUCH_SIZE, MENU_TOUCH_SIZE);
    listen(*menu, platform::EVENT_TRIGGERED,
           [] { framework::GameStateManager::instance().pushState(GAME_STATE_INGAME_MENU); });
    // LevelManager must exist before this object is built.
    listen(LevelManager::instance(), EVENT_WAVE_STARTED,
           [this](const WaveStartedData& wave) { onWaveStarted(wave); });
}

void RunReadouts::reset(bool coinsDoubled) {
    // The texture is set in both cases, so a doubled icon does not linger from the run before.
    coinIcon_->setTexture(
        uiTexture(coinsDoubled ? "standard_currency_icon_1_x2" : "standard_currency_icon_1"));
    setStandardCurrency(0);
    wave_->setText("");
    showEndlessIcon(false);
}

void RunReadouts::limitWidth(double x) {
    // The box starts at 152 and is kept between 46 and 300 wide: x = 400 gives 248, x = 150 gives
    // 46 and x = 600 gives 300.
    coins_->setWidth(std::clamp(x - COIN_BOX.x, COIN_BOX.height, COIN_BOX.width));
}

void RunReadouts::onWaveStarted(const WaveStartedData& wave) {
    // Both texts are given the wave number and then the total, so a translation may use either.
    wave_->setText(
        platform::format(framework::getText(wave.level.endless() ? STR_WAVE_ENDLESS : STR_WAVE_END),
                         framework::formatInt(wave.waveNumber), framework::formatInt(wave.totalWaves)));
}

} // namespace app
