#include "app/gameplay/background/GNumber.h"

#include "platform/data/Utf8.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Locale.h"

#include <cstdlib>

namespace app {
namespace {

constexpr std::size_t LOCALIZED_CAPACITY = 64;

/// The character that stands in for a locale's grouping separator; 0 when it is not one.
char separatorFor(char32_t code) {
    switch (code) {
    case U',':
    case U'\u066c': // Arabic thousands separator
        return ',';
    case U'.': return '.';
    case U' ':
    case U'\'':
    case U'\u00a0': // no-break space
    case U'\u2019': // apostrophe
    case U'\u202f': // narrow no-break space
        return ' ';
    default: return 0;
    }
}

} // namespace

GNumber::GNumber(const platform::TextureAtlas& atlas, std::string_view texturePrefix,
                 const platform::Locale& locale)
    : locale_(locale) {
    for (std::size_t i = 0; i < CHARS.size(); ++i) {
        textures_[i] = atlas.getTexture(std::string(texturePrefix) + std::to_string(int{CHARS[i]}));
    }
    for (auto& image : images_) {
        image = add<platform::Image>();
    }
    localized_.reserve(LOCALIZED_CAPACITY);
    text_.reserve(MAX_LENGTH);
    spell();
    layOut();
}

void GNumber::setNumber(int number) {
    if (number != number_) {
        number_ = number;
        spell();
        layOut();
    }
}

// A locale may write digits and signs that have no image, so only its grouping is taken from it.
void GNumber::spell() {
    const long long magnitude = std::llabs(number_);
    const std::string digits = std::to_string(magnitude);
    text_ = number_ < 0 ? "-" : "";
    if (digits.size() == 1) {
        text_ += '0';
    }

    locale_.formatNumber(localized_, static_cast<double>(magnitude), 0);
    std::size_t written = 0;
    for (std::size_t at = 0; at < localized_.size() && written < digits.size();) {
        const char separator = separatorFor(platform::utf8::next(localized_, at));
        text_ += separator != 0 ? separator : digits[written++];
    }
    text_.append(digits, written);
}

void GNumber::layOut() {
    double width = 0;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        platform::Image& image = *images_[i];
        image.setVisible(i < text_.size());
        if (image.visible()) {
            image.setTexture(textures_[CHARS.find(text_[i])]);
            image.setX(width);
            width += image.texture().width();
        }
    }
    setPivot(width, 0);
}

} // namespace app
