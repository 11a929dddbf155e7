#pragma once

#include "framework/core/Fonts.h"
#include "platform/display/TextField.h"

namespace framework {

/// A text field in one of the registered fonts.
class ExtTextField : public platform::TextField {
public:
    ExtTextField(double width, double height, std::string_view text, std::string_view fontName,
                 double fontSize, platform::Color color = platform::WHITE)
        : TextField(width, height, text, textFormat(fontName, fontSize, color)) {}
};

} // namespace framework
