/*
 * Builds the shared parts of a message window and spaces its buttons. buildParts comes first,
 * because setMessage writes to the field it stores; its order of adding also puts the panel behind
 * the text and the buttons.
 */
#include "app/screens/MessageDialog.h"

#include "app/display/Layout.h"
#include "platform/data/Format.h"

namespace app {

void MessageDialog::buildParts(std::shared_ptr<framework::ExtTextField> messageField,
                               const ButtonStyle& style, double buttonWidth) {
    panel_ = makeDialogPanel();
    addChild(panel_);
    messageField_ = std::move(messageField);
    messageField_->setName("messageTextField");
    messageField_->setTouchable(false);
    addChild(messageField_);
    for (int number = 1; number <= buttonCount_; ++number) {
        addChild(buttons_.emplace_back(
            makeActionButton(platform::format("button%s", number), style, buttonWidth)));
    }
}

void MessageDialog::setMessage(std::string_view message) {
    messageField_->setText(message);
    adjustContent();
}

void MessageDialog::spreadButtons(double scale, platform::Point origin) {
    // Two buttons on a stage 900 wide get a spacing of 300, so they stand at 300 and 600 from
    // origin.x.
    const double spacing = stageSize().width / (buttonCount_ + 1);
    for (const auto& button : buttons_) {
        origin.x += spacing;
        button->setScale(scale);
        button->setPosition(origin);
    }
}

} // namespace app
