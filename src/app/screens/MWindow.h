#pragma once

#include "app/screens/MenuButtons.h"
#include "framework/states/ManagedWindow.h"

namespace app {

/// The frame of the full-screen menus: a bar of three buttons, three corner buttons and the coin balance.
///
/// A subclass calls `init` and `adjustContent` first, gives the buttons their icons and hides those it does
/// not need. Their actions come from the window's configuration.
class MWindow : public framework::ManagedWindow {
public:
    void init(platform::Record data) override;
    void adjustContent() override;

protected:
    using ButtonPtr = std::shared_ptr<framework::ExtButton>;

    /// Its position is the middle of the bar.
    platform::Container& bottom() const { return *bottom_; }
    framework::ExtButton& leftButton() const { return *leftButton_; }
    framework::ExtButton& centerButton() const { return *centerButton_; }
    framework::ExtButton& rightButton() const { return *rightButton_; }
    /// At the edges above the bar.
    framework::ExtButton& leftButtonB() const { return *leftButtonB_; }
    framework::ExtButton& rightButtonB() const { return *rightButtonB_; }
    /// At the top right, under the balance.
    framework::ExtButton& rightButtonC() const { return *rightButtonC_; }
    /// Holds the links to the mobile editions, which only the browser build has.
    platform::Container& badges() const { return *badges_; }

    /// Makes "rightButtonB" anew, as the larger button that leads to the heroes.
    void useHeroesButton();

private:
    void buildBar();
    void buildBalance();

    std::shared_ptr<platform::Container> bottom_;
    ButtonPtr leftButton_;
    ButtonPtr centerButton_;
    ButtonPtr rightButton_;
    ButtonPtr leftButtonB_;
    ButtonPtr rightButtonB_;
    ButtonPtr rightButtonC_;
    double rightButtonBLift_ = 0;
    std::shared_ptr<platform::Button> balance_;
    std::shared_ptr<platform::Container> badges_;
};

} // namespace app
