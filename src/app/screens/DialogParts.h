#pragma once

#include "framework/core/ExtButton.h"
#include "platform/ui/SlicedImage.h"

namespace app {

/// How a stretchable button looks: the images "<name>_up" and "<name>_down", cut in three, and its label.
struct ButtonStyle {
    std::string_view atlas;
    std::string_view name;
    double cap = 0;
    double middle = 0;
    std::string_view font;
    double fontSize = 0;

    /// The height of the images in the loaded library's pixels.
    double nativeHeight() const;
};

/// The blue button of the confirmation dialogs.
extern const ButtonStyle DIALOG_BUTTON;

/// Its pivot is at its centre.
std::shared_ptr<framework::ExtButton> makeActionButton(std::string_view name, const ButtonStyle& style,
                                                       double width);
/// The untouchable panel behind a dialog.
std::shared_ptr<platform::SlicedImage> makeDialogPanel();

/// Scales an object and centres it across the stage, with its top at `y`.
void placeCentered(platform::DisplayObject& object, double scale, double y);
/// The same, centred down the stage as well.
void placeCentered(platform::DisplayObject& object, double scale);

} // namespace app
