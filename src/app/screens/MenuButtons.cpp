/*
 * Makes menu buttons from atlas images whose names differ only in the state they show. Both kinds
 * of button go through skinnedButton, which fills the state into the name pattern and uses the
 * "down" image for hovering too.
 */
#include "app/screens/MenuButtons.h"

#include "app/Constants.h"
#include "app/screens/actions/ActionGetMobile.h"
#include "framework/core/AssetManager.h"
#include "framework/core/TextManager.h"
#include "platform/data/Format.h"

namespace app {
namespace {

/// `pattern` has a placeholder for "up" and "down".
std::shared_ptr<framework::ExtButton> skinnedButton(std::string_view name, std::string_view atlas,
                                                    const std::string& pattern) {
    auto button = std::make_shared<framework::ExtButton>(name);
    const platform::Texture& down = framework::texture(atlas, platform::format(pattern, "down"));
    button->setSkins(framework::texture(atlas, platform::format(pattern, "up")), down);
    button->setSkin(platform::Button::Look::HOVER, down);
    return button;
}

} // namespace

std::shared_ptr<framework::ExtButton> createButton(std::string_view name, std::string_view skin,
                                                   std::string_view icon) {
    // The skin "screen_button_1" becomes "screen_button_1_%s", and so the images
    // "screen_button_1_up" and "screen_button_1_down".
    auto button = skinnedButton(name, ATLAS_1, std::string(skin) + "_%s");
    if (!icon.empty()) {
        setIcon(*button, icon);
    }
    return button;
}

void setIcon(platform::Button& button, std::string_view icon) {
    button.setIcon(framework::texture(ATLAS_1, icon));
}

std::shared_ptr<framework::ExtButton> createMobileBadge(int store) {
    // A store other than STORE_GOOGLE_PLAY gets the iPhone badge, hidden.
    const bool android = store == STORE_GOOGLE_PLAY;
    // Ends the image name, so the atlas needs both states for each language in use: "en" gives
    // "get_for_android_up_en".
    const std::string& language = framework::TextManager::instance().languageCode();
    auto badge =
        skinnedButton("", ATLAS_4, (android ? "get_for_android_%s_" : "get_for_iphone_%s_") + language);
    badge->setTriggerAction(std::make_shared<ActionGetMobile>(store));
    badge->setVisible(android);
    return badge;
}

} // namespace app
