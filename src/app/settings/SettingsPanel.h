#pragma once

#include "platform/display/Container.h"

namespace app {

/// A column of rows, each a label with one control beside it. The controls act at once.
class SettingsPanel final : public platform::Container {
public:
    struct Row {
        std::string_view controlName;
        std::string_view labelTextId;
    };

    explicit SettingsPanel(double rowPitch) : rowPitch_(rowPitch) {}

    void addToggle(const Row& row, const std::function<bool()>& isOn, const std::function<void(bool)>& setOn);
    /// From 0 to 1.
    void addSlider(const Row& row, double value, const std::function<void(double)>& setValue);
    /// A button that pushes a state.
    void addStateButton(const Row& row, std::string_view textId, std::string_view skin,
                        std::string_view stateId);
    void addText(const Row& row, std::string_view text);

private:
    void addRow(const Row& row, const platform::DisplayObjectPtr& control);

    double rowPitch_;
    int rowCount_ = 0;
};

} // namespace app
