#pragma once

#include "platform/ui/Button.h"

namespace app {

/// The choice after a hero's fall: give up, or spend a rez kit. Its origin is the middle of its top edge.
class RezKitOffer final : public platform::Container {
public:
    /// The answer is sent from `events`.
    explicit RezKitOffer(platform::EventDispatcher& events);

    /// Shrinks it if the screen is narrower than the two buttons.
    void fit(double width);
    void show(bool inStock);
    void setSecondsLeft(int seconds);

private:
    std::shared_ptr<platform::Button> addButton(std::string_view name, std::string_view skin, double width,
                                                const platform::Event<>& answer);

    platform::EventDispatcher& events_;
    std::shared_ptr<platform::Button> useButton_;
    std::string label_;
};

} // namespace app
