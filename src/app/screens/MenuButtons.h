#pragma once

#include "framework/core/ExtButton.h"

namespace app {

/// A button in the images "<skin>_up" and "<skin>_down" of the main atlas, with an icon if one is named.
std::shared_ptr<framework::ExtButton> createButton(std::string_view name, std::string_view skin,
                                                   std::string_view icon = {});
/// Gives a button an icon of the main atlas.
void setIcon(platform::Button& button, std::string_view icon);

/// The browser build's link to the mobile edition, for STORE_GOOGLE_PLAY or STORE_APPLE_APP_STORE. The
/// latter starts hidden, as that edition has no link.
std::shared_ptr<framework::ExtButton> createMobileBadge(int store);

} // namespace app
