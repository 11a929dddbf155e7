#pragma once

#include "app/screens/TitleDebris.h"
#include "platform/tween/Tween.h"

namespace app {

class Character;

/// The main menu's title: a hand and the logo burst out of the ground, a zombie rises from its grave, and an
/// elevator car lands on it. Its origin is on the ground line.
class TitleAnimation final : public platform::Container, public platform::Animatable {
public:
    /// It shows nothing until it is started.
    TitleAnimation();
    ~TitleAnimation() override;

    /// From the beginning, at any time. It holds its last picture.
    void start();
    /// Hides it.
    void stop();
    void advanceTime(double seconds) override;

private:
    /// An image that comes out of the ground, and the crack that it leaves.
    struct Eruption {
        platform::DisplayObjectPtr image;
        platform::DisplayObjectPtr crack;
        platform::Tween rise;
        platform::Tween wobble;
        platform::Tween split;
    };

    void startHand();
    void startLogo();
    void splitGround(Eruption& eruption, double x, double delay, std::function<void()> onSplit);
    void startZombie();
    void startCar();
    void crash();

    platform::TweenScheduler scheduler_;
    std::unique_ptr<Character> zombie_;
    platform::DisplayObjectPtr car_;
    Eruption hand_;
    Eruption logo_;
    std::shared_ptr<TitleDebris> debris_;
    platform::DisplayObjectPtr subtitle_;
    platform::Tween zombieRise_;
    platform::Tween zombieGroan_;
    platform::Tween carFall_;
    platform::Tween subtitleFade_;
};

} // namespace app
