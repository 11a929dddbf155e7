/*
 * Makes the images and text fields that the HUD's pieces share, and writes numbers into them.
 */
#include "app/hud/HudParts.h"

#include "framework/util/Util.h"

namespace app::hud {

platform::TextFormat font(double size) {
    return framework::textFormat(FONT_1_LARGE, size);
}

ImagePtr addImage(platform::Container& parent, std::string_view textureName) {
    auto image = parent.add<platform::Image>(uiTexture(textureName));
    // A power-up's gauge and icon lie over its button, which would lose touches to them otherwise.
    image->setTouchable(false);
    return image;
}

TextPtr addLine(platform::Container& parent, const platform::Rect& box, double fontSize,
                platform::HAlign align) {
    auto field = parent.add<platform::TextField>(box.width, box.height, "", font(fontSize));
    field->setPosition(box.x, box.y);
    field->setHAlign(align);
    // A single line is the default; the feedback text turns wrapping back on for itself.
    field->setWordWrap(false);
    field->setTouchable(false);
    return field;
}

void showNumber(platform::TextField& field, int value, std::string& scratch) {
    framework::formatIntInto(scratch, value);
    field.setText(scratch);
}

} // namespace app::hud
