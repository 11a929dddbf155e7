#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace app {

class Character;

/// The one backdrop of the menus, a graveyard with two idling zombies, which the screens take in turn.
class CommonScreenBackground final : public platform::Container,
                                     public platform::Singleton<CommonScreenBackground> {
public:
    CommonScreenBackground();
    ~CommonScreenBackground() override;

    /// Once the characters can be loaded.
    void init();
    void adjustContent();

    /// Ends a glide, whose callback is then never called.
    void setPosition(double x, double y);
    /// Glides there, in place of any glide under way.
    void moveTo(double x, double y, std::function<void()> callback = {});

    /// It moves only while a screen calls this.
    void update(double seconds) { scheduler_.advanceTime(seconds); }

private:
    platform::DisplayObjectPtr picture_;
    platform::DisplayObjectPtr bandAbove_;
    platform::DisplayObjectPtr bandBelow_;
    std::vector<std::unique_ptr<Character>> zombies_;
    platform::TweenScheduler scheduler_;
    platform::Tween glide_;
};

} // namespace app
