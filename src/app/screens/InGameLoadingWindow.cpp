/*
 * Shows loading progress as a partly filled image over a background, on a dialog panel with a
 * message. The bar's fill is the only record of the progress: setProgress writes it and progress
 * reads it back. adjustContent places the panel first, because the message and the bar's
 * background hang from its top, and the bar in turn from that background.
 */
#include "app/screens/InGameLoadingWindow.h"

#include "app/Constants.h"
#include "app/display/Layout.h"
#include "app/screens/DialogParts.h"
#include "framework/core/AssetManager.h"
#include "framework/core/ExtTextField.h"
#include "platform/display/Image.h"

namespace app {
namespace {

constexpr platform::Size LOADING_PANEL{600, 200};
constexpr platform::Size LOADING_MESSAGE_BOX{500, 100};
constexpr double MESSAGE_TOP = 8;
constexpr double BAR_TOP = 100;

} // namespace

void InGameLoadingWindow::init(platform::Record) {
    panel_ = makeDialogPanel();
    panel_->setSize(LOADING_PANEL.width, LOADING_PANEL.height);
    addChild(panel_);
    barBackground_ = add<platform::Image>(framework::texture(ATLAS_1, "ingame_loading_bar_background"));
    barBackground_->setName("barBackground");
    bar_ = add<platform::Image>(framework::texture(ATLAS_1, "ingame_loading_bar_foreground"));
    bar_->setName("bar");
    message_ = add<framework::ExtTextField>(LOADING_MESSAGE_BOX.width, LOADING_MESSAGE_BOX.height, "",
                                            FONT_1_MEDIUM, FONT_1_MEDIUM_HEIGHT);
    message_->setName("messageTextField");
}

void InGameLoadingWindow::adjustContent() {
    const double scale = widthFactor();
    placeCentered(*panel_, scale);
    placeCentered(*message_, scale, panel_->y() + MESSAGE_TOP * scale);
    placeCentered(*barBackground_, scale, panel_->y() + BAR_TOP * scale);
    // Centres the bar on its background: with the centre at 300, a texture 40 high and a scale of
    // 0.5, the top is at 290.
    placeCentered(*bar_, scale, barBackground_->bounds().center().y - bar_->texture().height() * scale / 2);
}

void InGameLoadingWindow::show(double delay) {
    // The fill outlasts a showing, so it is cleared before the window appears again.
    setProgress(0);
    ManagedWindow::show(delay);
}

double InGameLoadingWindow::progress() const {
    return bar_->fill();
}

void InGameLoadingWindow::setProgress(double progress) {
    bar_->setFill(progress);
}

} // namespace app
