/*
 * Resolves font names to shared bitmap fonts and builds text formats from them, so an unregistered
 * name throws as soon as a format is requested.
 */
#include "framework/core/Fonts.h"

#include "platform/data/DataError.h"

namespace framework {

const Fonts::FontPtr& Fonts::font(std::string_view name) const {
    const auto found = fonts_.find(name);
    if (found == fonts_.end()) {
        throw platform::DataError("no font is registered under this name", name);
    }
    return found->second;
}

platform::TextFormat textFormat(std::string_view fontName, double size, platform::Color color) {
    return {Fonts::instance().font(fontName), size, color};
}

} // namespace framework
