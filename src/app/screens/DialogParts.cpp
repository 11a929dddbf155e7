/*
 * Makes the stretchable buttons and the panel of the dialogs, and centres objects on the stage. A
 * button's skins and its native height come from the same slicing helper, so both follow the
 * ButtonStyle.
 */
#include "app/screens/DialogParts.h"

#include "app/Constants.h"
#include "app/display/Layout.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Fonts.h"

namespace app {
namespace {

using platform::SlicedTexture;

constexpr platform::Rect PANEL_MIDDLE{39, 77, 12, 120};
constexpr double LABEL_MARGIN = 12;

SlicedTexture slicesOf(const ButtonStyle& style, std::string_view suffix) {
    return SlicedTexture::horizontal(framework::texture(style.atlas, std::string(style.name).append(suffix)),
                                     style.cap, style.middle);
}

} // namespace

const ButtonStyle DIALOG_BUTTON{ATLAS_1, "store_action_button_1", 14,
                                26,      FONT_1_MEDIUM,           FONT_1_MEDIUM_HEIGHT};

double ButtonStyle::nativeHeight() const {
    const platform::Texture skin = slicesOf(*this, "_up").texture;
    return skin.height() * skin.scale();
}

std::shared_ptr<framework::ExtButton> makeActionButton(std::string_view name, const ButtonStyle& style,
                                                       double width) {
    auto button = std::make_shared<framework::ExtButton>(name);
    button->setSkins(slicesOf(style, "_up"), slicesOf(style, "_down"));
    // Only the width is chosen here. The height is read back from the button, so the skins have to
    // be set before.
    button->setSize(width, button->height());
    button->setLabelFormat(framework::textFormat(style.font, style.fontSize));
    button->setPadding({.right = LABEL_MARGIN, .left = LABEL_MARGIN});
    button->alignPivot();
    return button;
}

std::shared_ptr<platform::SlicedImage> makeDialogPanel() {
    auto panel = std::make_shared<platform::SlicedImage>(
        SlicedTexture::grid(framework::texture(ATLAS_1, "dialog_skin"), PANEL_MIDDLE));
    panel->setName("panel");
    panel->setTouchable(false);
    return panel;
}

void placeCentered(platform::DisplayObject& object, double scale, double y) {
    object.setScale(scale);
    // The bounds already include the scale just set: an object 600 wide at 0.5 on a stage 640 wide
    // gets x = (640 - 300) / 2 = 170. This presumes a pivot at the left edge.
    object.setPosition((stageSize().width - object.bounds().width) / 2, y);
}

void placeCentered(platform::DisplayObject& object, double scale) {
    // The new scale is not set yet, so it is applied to the local height by hand: 200 high at 0.5
    // on a stage 960 high gives y = 430.
    placeCentered(object, scale, (stageSize().height - object.localBounds().height * scale) / 2);
}

} // namespace app
