#pragma once

#include "app/Constants.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/SlicedImage.h"

// The controls, images and lettering that screens are put together from.
namespace app {

/// The gold of headings and of words that must stand out.
inline constexpr platform::Color ACCENT_COLOR = 0xffc933;

inline const platform::Texture& uiTexture(std::string_view name) {
    return framework::texture(ATLAS_1, name);
}

inline std::shared_ptr<platform::Image> makeImage(std::string_view name) {
    return std::make_shared<platform::Image>(uiTexture(name));
}

inline platform::TextFormat largeFormat() {
    return framework::textFormat(FONT_1_LARGE, FONT_1_LARGE_HEIGHT);
}

inline platform::TextFormat mediumFormat() {
    return framework::textFormat(FONT_1_MEDIUM, FONT_1_MEDIUM_HEIGHT);
}

inline platform::TextFormat smallFormat() {
    return framework::textFormat(FONT_2_SMALL, FONT_2_SMALL_HEIGHT);
}

} // namespace app
