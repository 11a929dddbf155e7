/*
 * Counts down to 1 with a single tween that is played once per digit, shrinking the text to half
 * size while it fades. Each change of number goes through show(), which undoes the last beat's
 * shrink and fade. The owner must keep advancing the scheduler, or the count stands still.
 */
#include "app/hud/Countdown.h"

#include <utility>

namespace app {
namespace {

constexpr platform::Rect BOX{0, 0, 300, 230};
constexpr double FONT_SIZE = 200;
constexpr double BEAT_SECONDS = 0.5;
constexpr double FADED_SCALE = 0.5;

} // namespace

Countdown::Countdown(platform::TweenScheduler& scheduler)
    : scheduler_(scheduler), digits_(hud::addLine(*this, BOX, FONT_SIZE)) {
    digits_->setName("countdown");
    digits_->alignPivot();
    stop();
}

void Countdown::start(int from, platform::Tween::Callback onComplete) {
    onComplete_ = std::move(onComplete);
    // show() must come first, as the repeat below reads number_. From 3 there are three beats, 1.5
    // seconds in all; 0 or less counts as 1.
    show(std::max(from, 1));
    scheduler_.add(tween_.reset(*digits_, BEAT_SECONDS, platform::Transition::EASE_OUT)
                       .scaleTo(FADED_SCALE)
                       .fadeTo(0)
                       .repeat(number_)
                       .onRepeat([this] { show(number_ - 1); })
                       .onComplete([this] {
                           // Stopping first means that the callback finds the countdown idle at 0.
                           stop();
                           std::exchange(onComplete_, {})();
                       }));
}

void Countdown::stop() {
    tween_.unschedule();
    show(0);
}

void Countdown::show(int number) {
    number_ = number;
    setVisible(number > 0);
    digits_->setText(std::to_string(number));
    digits_->setScale(1);
    digits_->setAlpha(1);
}

} // namespace app
