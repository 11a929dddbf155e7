#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

#include <string_view>

namespace platform {
class Locale;
class TextureAtlas;
} // namespace platform

namespace app {

/// A whole number drawn from one image per character, right-aligned: it ends at its position.
class GNumber final : public platform::Container {
public:
    /// Every character that has an image. Its texture is named by the prefix and the character's code.
    static constexpr std::string_view CHARS = " -,.0123456789";

    GNumber(const platform::TextureAtlas& atlas, std::string_view texturePrefix,
            const platform::Locale& locale);

    int number() const { return number_; }
    /// Shows at least two digits, grouped as the device's locale does it.
    void setNumber(int number);
    /// What is shown, in the characters of CHARS.
    const std::string& text() const { return text_; }

private:
    /// Enough for any int with its sign and separators.
    static constexpr std::size_t MAX_LENGTH = 16;

    void spell();
    void layOut();

    const platform::Locale& locale_;
    std::array<platform::Texture, CHARS.size()> textures_;
    std::array<std::shared_ptr<platform::Image>, MAX_LENGTH> images_;
    int number_ = 0;
    std::string localized_;
    std::string text_;
};

} // namespace app
