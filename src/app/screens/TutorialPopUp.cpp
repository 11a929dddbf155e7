/*
 * Lays out a message window from the bottom of the screen upwards. The panel's height follows from
 * the measured text, the picture if there is one, and the button, so adjustContent() works
 * everything out anew and setImage() calls it after each change of picture. Sizes are in design
 * units until they are multiplied by the scale.
 */
#include "app/screens/TutorialPopUp.h"

#include "app/Constants.h"
#include "app/display/Layout.h"

namespace app {
namespace {

constexpr ButtonStyle BUTTON{ATLAS_1, "tutorial_action_button_1", 12, 20, FONT_2_SMALL, FONT_2_SMALL_HEIGHT};
constexpr double POP_UP_BUTTON_WIDTH = 180;
constexpr double POP_UP_BUTTON_LIFT = 60;
constexpr double POP_UP_PANEL_WIDTH = 600;
constexpr double POP_UP_PANEL_PADDING = 100;
constexpr double BOTTOM_MARGIN = 10;
constexpr platform::Size POP_UP_MESSAGE_BOX{560, 400};
constexpr double POP_UP_MESSAGE_TOP = 40;
constexpr double IMAGE_GAP = 15;
constexpr double IMAGE_PADDING = 10;

} // namespace

void TutorialPopUp::init(platform::Record) {
    buildParts(std::make_shared<framework::ExtTextField>(POP_UP_MESSAGE_BOX.width, POP_UP_MESSAGE_BOX.height,
                                                         "", FONT_2_SMALL, FONT_2_SMALL_HEIGHT),
               BUTTON, POP_UP_BUTTON_WIDTH);
    // The picture is placed below the measured text height, which only fits if the text starts at
    // the top of its taller box.
    messageField().setVAlign(platform::VAlign::TOP);
}

void TutorialPopUp::adjustContent() {
    const double scale = widthFactor();
    const double textHeight = messageField().textBounds().height;
    const double imageRoom = image_ ? image_->localBounds().height + IMAGE_PADDING : 0;
    const double height = textHeight + imageRoom + BUTTON.nativeHeight() + POP_UP_PANEL_PADDING;
    // The bottom edge stays put while the height varies: with a stage height of 800, scale 1, no
    // offset and a height of 300, the top is 800 - 10 - 300 = 490. An offset y of -150 makes it
    // 340.
    const double top = stageSize().height + (offset_.y - BOTTOM_MARGIN - height) * scale;
    const auto place = [&](platform::DisplayObject& part, double y) {
        placeCentered(part, scale, top + y * scale);
        part.setX(part.x() + offset_.x * scale);
    };
    panel().setSize(POP_UP_PANEL_WIDTH, height);
    place(panel(), 0);
    place(messageField(), POP_UP_MESSAGE_TOP);
    if (image_) {
        place(*image_, POP_UP_MESSAGE_TOP + textHeight + IMAGE_GAP);
    }
    spreadButtons(scale, {offset_.x * scale, top + (height - POP_UP_BUTTON_LIFT) * scale});
}

void TutorialPopUp::setImage(platform::DisplayObjectPtr image) {
    if (image_) {
        removeChild(*image_);
    }
    // The new picture must not be null, as it is named and added without a test.
    image_ = std::move(image);
    image_->setName("picture");
    addChild(image_);
    adjustContent();
}

void TutorialPopUp::dispose() {
    // Must come before the base class's dispose(), so that the picture is no longer a child by
    // then.
    if (image_) {
        removeChild(*image_);
    }
    MessageDialog::dispose();
}

} // namespace app
