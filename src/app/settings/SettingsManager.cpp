/*
 * Builds the settings panels on request, choosing by id. The controls are wired straight to the
 * audio manager, the tutorial or a game state, so a change takes effect there at once and nothing
 * has to be saved when a panel closes.
 */
#include "app/settings/SettingsManager.h"

#include "app/display/Widgets.h"
#include "app/settings/SettingsPanel.h"
#include "app/tutorial/Tutorial.h"
#include "framework/BuildConfig.h"
#include "framework/core/AudioManager.h"

namespace app {

namespace {

// The distance between the tops of two rows: the fifth general row lies 400 below the first, the
// third state row 300.
constexpr double GENERAL_ROW_PITCH = 100;
constexpr double STATE_ROW_PITCH = 150;

std::shared_ptr<platform::Container> makeGeneralPanel() {
    auto& audio = framework::AudioManager::instance();
    auto& tutorial = Tutorial::instance();
    auto panel = std::make_shared<SettingsPanel>(GENERAL_ROW_PITCH);
    // These callbacks outlive this function. Capturing by reference works because audio and
    // tutorial refer to singletons; a captured local variable would dangle.
    panel->addToggle(
        {"tutorialToggle", "settings.t0001"}, [&] { return tutorial.enabled(); },
        [&](bool on) { tutorial.setEnabled(on); });
    panel->addToggle(
        {"musicToggle", "settings.t0002"}, [&] { return audio.musicEnabled(); },
        [&](bool on) { on ? audio.enableMusic() : audio.disableMusic(); });
    // A slider gets its volume once, as a plain number, whereas a toggle asks again through its
    // function. A volume changed elsewhere does not move a slider already shown.
    panel->addSlider({"musicSlider", "settings.t0003"}, audio.musicVolume(),
                     [&](double volume) { audio.setMusicVolume(volume); });
    panel->addToggle(
        {"soundToggle", "settings.t0004"}, [&] { return audio.soundEnabled(); },
        [&](bool on) { on ? audio.enableSound() : audio.disableSound(); });
    panel->addSlider({"soundSlider", "settings.t0005"}, audio.soundVolume(),
                     [&](double volume) { audio.setSoundVolume(volume); });
    return panel;
}

std::shared_ptr<platform::Container> makeStatePanel() {
    auto panel = std::make_shared<SettingsPanel>(STATE_ROW_PITCH);
    panel->addStateButton({"resetButton", "settings.t0006"}, "settings.t0007", "store_action_button_5",
                          GAME_STATE_RESET_GAME_CONFIRMATION);
    // In a browser the reset row is the only one.
    if (!framework::build().isBrowser()) {
        panel->addStateButton({"restoreButton", "settings.t0008"}, "settings.t0009", "store_action_button_1",
                              GAME_STATE_RESTORE_INAPP_PURCHASES);
        panel->addText({"version", "settings.t0012"}, framework::build().version);
    }
    return panel;
}

} // namespace

std::shared_ptr<platform::Container> SettingsManager::getContent(std::string_view id) {
    if (id == "GENERAL") {
        return makeGeneralPanel();
    }
    if (id == "STATE") {
        return makeStatePanel();
    }
    // The entries come from init(); before it has run, the credits panel has no lines.
    return id == "CREDITS" ? makeCreditsPanel(credits_) : nullptr;
}

} // namespace app
