/*
 * Plays a beam and a glow as four overlapping tweens on a scheduler of its own, which moves on
 * when advanceTime is called from outside. startEffect places both images at the character's slot,
 * adds them to the container and schedules the tweens. The glow's two tweens send the mid and end
 * events, both carrying that character. The images stay on the container until removeFromContainer
 * is called, so a listener to the end event has to do that.
 */
#include "app/gameplay/HolyBeamEffect.h"

#include "app/character/Character.h"
#include "app/gameplay/PositionSlot.h"

namespace app {

using platform::Transition;

namespace {

constexpr double BEAM_FOOT = 0.99;
constexpr double BRIGHT = 0.999;
constexpr double FAINT = 0.001;

constexpr double GLOW_START_HEIGHT = 600;
constexpr double GLOW_END_HEIGHT = 70;
constexpr double GLOW_DROP_SCALE = 1.5;
constexpr double GLOW_BURST_SCALE = 3;

// The start counts in seconds from startEffect. The drop ends at 0.2 + 0.3 = 0.5, just when the
// burst begins, so the two can drive the glow's scale and alpha in turn.
struct Phase {
    double start;
    double seconds;
    Transition transition;
};

constexpr Phase BEAM_GROW{0, 0.4, Transition::EASE_OUT};
constexpr Phase GLOW_DROP{0.2, 0.3, Transition::LINEAR};
constexpr Phase GLOW_BURST{0.5, 0.4, Transition::EASE_OUT};
constexpr Phase BEAM_FADE{0.6, 0.4, Transition::EASE_OUT};

} // namespace

HolyBeamEffect::HolyBeamEffect(const platform::Texture& beam, const platform::Texture& glow)
    : beam_(std::make_shared<platform::Image>(beam)), glow_(std::make_shared<platform::Image>(glow)) {
    // With the pivot near its foot, the beam grows upwards from the slot.
    beam_->setPivot(beam.width() / 2, beam.height() * BEAM_FOOT);
    glow_->alignPivot();
    for (const auto& image : {beam_, glow_}) {
        image->setBlendMode(platform::BlendMode::ADD);
        image->setTouchable(false);
    }
}

HolyBeamEffect::~HolyBeamEffect() {
    beam_->dispose();
    glow_->dispose();
}

void HolyBeamEffect::startEffect(Character& character, platform::Container& container, double scaleX,
                                 double scaleY) {
    // Kept by address for the events, so the character must outlive the play.
    character_ = &character;
    const platform::Point foot = character.positionSlot()->position;
    beam_->setPosition(foot);
    beam_->setScale(0);
    beam_->setAlpha(BRIGHT);
    glow_->setPosition(foot.x, foot.y - GLOW_START_HEIGHT);
    glow_->setScale(0);
    glow_->setAlpha(FAINT);
    container.addChild(beam_);
    container.addChild(glow_);

    // Drops what is left of an earlier play, so that its events are not sent for the new
    // character.
    scheduler_.purge();
    const auto play = [this](platform::Tween& tween, platform::Image& image,
                             Phase phase) -> platform::Tween& {
        scheduler_.add(tween);
        return tween.reset(image, phase.seconds, phase.transition).delay(phase.start);
    };
    play(beamGrow_, *beam_, BEAM_GROW).scaleTo(scaleX, scaleY);
    play(beamFade_, *beam_, BEAM_FADE).fadeTo(FAINT);
    play(glowDrop_, *glow_, GLOW_DROP)
        .scaleTo(GLOW_DROP_SCALE * scaleX, GLOW_DROP_SCALE * scaleY)
        .fadeTo(BRIGHT)
        .moveYTo(foot.y - GLOW_END_HEIGHT)
        .onComplete([this] { dispatch(EVENT_MID_EFFECT, *character_); });
    play(glowBurst_, *glow_, GLOW_BURST)
        .scaleTo(GLOW_BURST_SCALE * scaleX, GLOW_BURST_SCALE * scaleY)
        .fadeTo(FAINT)
        .onComplete([this] { dispatch(EVENT_END_EFFECT, *character_); });
}

void HolyBeamEffect::removeFromContainer(platform::Container& container) {
    container.removeChild(*beam_);
    container.removeChild(*glow_);
}

} // namespace app
