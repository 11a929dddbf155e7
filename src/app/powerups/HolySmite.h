#pragma once

#include "app/gameplay/HolyBeamEffect.h"
#include "app/powerups/PowerUp.h"

namespace app {

/// Calls down beams of light on random enemies, one after the other, until its charges are spent.
class HolySmite final : public PowerUp {
public:
    HolySmite();

    void reset() override;

private:
    void startEffect() override;
    void advance() override;
    Character* pickTarget();
    void strike(Character& enemy);
    void removeBeam();

    HolyBeamEffect beam_;
    int hitSoundId_;
    int chargesLeft_ = 0;
    double nextSmiteTime_ = 0;
    bool beamFalling_ = false;
    std::vector<Character*> candidates_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
