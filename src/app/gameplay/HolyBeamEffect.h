#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace app {

class Character;

/// The orb has reached the character.
inline constexpr platform::Event<Character&> EVENT_MID_EFFECT{"EVENT_MID_EFFECT"};
/// The orb has burst: take the effect off its container and its scheduler.
inline constexpr platform::Event<Character&> EVENT_END_EFFECT{"EVENT_END_EFFECT"};

/// A shaft of light that drops a glowing orb onto a character. It plays while it is on a scheduler.
class HolyBeamEffect final : public platform::EventDispatcher, public platform::Animatable {
public:
    HolyBeamEffect(const platform::Texture& beam, const platform::Texture& glow);
    ~HolyBeamEffect() override;

    /// Starts, or starts over, at the character's slot.
    void startEffect(Character& character, platform::Container& container, double scaleX = 1,
                     double scaleY = 1);
    void removeFromContainer(platform::Container& container);
    void advanceTime(double seconds) override { scheduler_.advanceTime(seconds); }

private:
    std::shared_ptr<platform::Image> beam_;
    std::shared_ptr<platform::Image> glow_;
    Character* character_ = nullptr;

    platform::TweenScheduler scheduler_;
    platform::Tween beamGrow_;
    platform::Tween beamFade_;
    platform::Tween glowDrop_;
    platform::Tween glowBurst_;
};

} // namespace app
