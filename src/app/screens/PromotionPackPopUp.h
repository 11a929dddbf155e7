#pragma once

#include "framework/states/ManagedWindow.h"

namespace app {

/// The offer of the promotion pack, at the price that the store has when the window is built.
class SpecialPromotionPopUp final : public framework::BaseConfirmationWindow {
public:
    void init(platform::Record data) override;
    void adjustContent() override;

private:
    void addTrim();
    void addButtons();

    /// Holds everything, in design units from the panel's corner.
    std::shared_ptr<platform::Container> poster_;
};

} // namespace app
