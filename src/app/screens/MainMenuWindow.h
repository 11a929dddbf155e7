#pragma once

#include "app/screens/BackdropWindow.h"

namespace app {

class TitleAnimation;

/// The hub from which every other screen is reached. With the data {"afterStartUp": true} it waits a moment
/// before its controls slide in.
class MainMenuWindow final : public BackdropWindow {
public:
    /// Milliseconds of play before the More Games button is offered.
    static constexpr double MORE_GAMES_MIN_APP_UP_TIME = 120000;

    void init(platform::Record data) override;
    void initFromXml() override;
    void adjustContent() override;
    void show(double delay = 0) override;

private:
    void onBackdropRegained() override;
    void slideControlsIn();

    std::shared_ptr<TitleAnimation> title_;
    ButtonPtr leftButtonC_;
    double entranceDelay_ = 0;
    std::array<platform::Tween, 5> entrances_;
};

} // namespace app
