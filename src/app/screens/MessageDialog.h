#pragma once

#include "app/screens/DialogParts.h"
#include "framework/core/ExtTextField.h"
#include "framework/states/ManagedWindow.h"

namespace app {

/// A panel with the text field "messageTextField" and a row of buttons "button1", "button2" and so on. The
/// window's configuration gives them their texts and actions.
class MessageDialog : public framework::BaseConfirmationWindow {
public:
    std::string message() const override { return messageField_->text(); }
    /// Lays the dialog out again, so that the panel follows the text.
    void setMessage(std::string_view message) override;

protected:
    explicit MessageDialog(int buttonCount) : buttonCount_(buttonCount) {}

    void buildParts(std::shared_ptr<framework::ExtTextField> messageField, const ButtonStyle& style,
                    double buttonWidth);
    /// Spreads the buttons' centres evenly over the width of the stage, moved by `origin`.
    void spreadButtons(double scale, platform::Point origin);

    platform::SlicedImage& panel() const { return *panel_; }
    framework::ExtTextField& messageField() const { return *messageField_; }

private:
    int buttonCount_;
    std::shared_ptr<platform::SlicedImage> panel_;
    std::shared_ptr<framework::ExtTextField> messageField_;
    std::vector<std::shared_ptr<framework::ExtButton>> buttons_;
};

} // namespace app
