#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/BitmapFont.h"

#include <map>
#include <string_view>

namespace framework {

/// The bitmap fonts, by name.
class Fonts : public platform::Singleton<Fonts> {
public:
    using FontPtr = std::shared_ptr<const platform::BitmapFont>;

    void registerFont(std::string_view name, FontPtr font) { fonts_[std::string(name)] = std::move(font); }
    /// Throws a DataError that names an unknown font.
    const FontPtr& font(std::string_view name) const;

private:
    std::map<std::string, FontPtr, std::less<>> fonts_;
};

platform::TextFormat textFormat(std::string_view fontName, double size,
                                platform::Color color = platform::WHITE);

} // namespace framework
