#pragma once

#include "app/display/Widgets.h"
#include "platform/display/Container.h"

/// What the HUD's pieces are made of.
namespace app::hud {

using ImagePtr = std::shared_ptr<platform::Image>;
using TextPtr = std::shared_ptr<platform::TextField>;

platform::TextFormat font(double size);

/// These add to `parent` something that lets touches through.
ImagePtr addImage(platform::Container& parent, std::string_view textureName);
TextPtr addLine(platform::Container& parent, const platform::Rect& box, double fontSize,
                platform::HAlign align = platform::HAlign::CENTER);

/// Writes a number as the device's locale does. `scratch` lends its memory, so that nothing is allocated.
void showNumber(platform::TextField& field, int value, std::string& scratch);

} // namespace app::hud
