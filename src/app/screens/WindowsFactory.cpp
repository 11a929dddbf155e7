/*
 * Turns a window id into a newly made window. Each table row pairs an id with a function that
 * takes no arguments, and createObject() runs the function of the first row that matches, so a new
 * window needs only a new row here.
 */
#include "app/screens/WindowsFactory.h"

#include "app/screens/ConfirmationWindow.h"
#include "app/screens/MobileExclusiveUpsellWindow.h"
#include "app/screens/MoreGamesWindow.h"
#include "app/screens/PromotionPackPopUp.h"
#include "app/screens/TutorialPopUp.h"
#include "app/screens/selection/CharacterLineupWindow.h"

namespace app {
namespace {

using WindowPtr = std::shared_ptr<framework::ManagedWindow>;

// The constructor arguments are template arguments, so that every instance has the plain signature
// that Recipe::make holds: make<ConfirmationWindow, 2> builds a ConfirmationWindow(2).
template <typename Window, auto... Arguments>
WindowPtr make() {
    return std::make_shared<Window>(Arguments...);
}

/// Lifted by this much, to uncover what it explains.
template <int Lift>
WindowPtr makeTutorial() {
    // One button each; y grows downwards, so makeTutorial<150> passes the offset {0, -150}.
    return std::make_shared<TutorialPopUp>(1, platform::Point{0, -Lift});
}

struct Recipe {
    std::string_view id;
    WindowPtr (*make)();
};

constexpr Recipe RECIPES[] = {
    {"CONFIRMATION_DIALOG_1", make<ConfirmationWindow, 1>},
    {"CONFIRMATION_DIALOG_2", make<ConfirmationWindow, 2>},
    {"CONFIRMATION_DIALOG_3", make<ConfirmationWindow, 3>},
    {"CHARACTER_LINEUP", make<CharacterLineupWindow, 1>},
    {"TUTORIAL_POPUP_GAMEPLAY_ATTACK", makeTutorial<150>},
    {"TUTORIAL_POPUP_GAMEPLAY_HEALTH", makeTutorial<150>},
    {"TUTORIAL_POPUP_STAMINA", makeTutorial<280>},
    {"TUTORIAL_POPUP_BOSS", makeTutorial<0>},
    {"SPECIAL_PROMOTION_POP_UP", make<SpecialPromotionPopUp>},
    {"MORE_GAMES", make<MoreGamesWindow>},
    {"MOBILE_EXCLUSIVE_UPSELL_DIALOG", make<MobileExclusiveUpsellWindow, 1>},
};

} // namespace

WindowPtr WindowsFactory::createObject(std::string_view id) {
    for (const Recipe& recipe : RECIPES) {
        if (recipe.id == id) {
            return recipe.make();
        }
    }
    // An unknown id gives null, which the caller has to expect.
    return nullptr;
}

} // namespace app
