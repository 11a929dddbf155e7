#pragma once

#include "platform/tween/Easing.h"
#include "platform/tween/TweenScheduler.h"

#include <array>
#include <memory>

namespace platform {

class DisplayObject;

/// A number that a tween can move.
struct Property {
    void* object = nullptr;
    double (*get)(const void* object) = nullptr;
    void (*set)(void* object, double value) = nullptr;

    /// A plain variable.
    static Property of(double& variable);

    /// A pair of accessors: `Property::of<&Bar::fill, &Bar::setFill>(bar)`.
    template <auto Getter, auto Setter, typename T>
    static Property of(T& owner) {
        return {&owner, [](const void* self) -> double { return (static_cast<const T*>(self)->*Getter)(); },
                [](void* self, double value) { (static_cast<T*>(self)->*Setter)(value); }};
    }
};

/// Moves properties from their values at its first step to given ends. Without any it is a timer.
///
/// Keep it as a member and use it again and again; that allocates nothing as long as the callbacks capture
/// two pointers at most. A callback may reset, reschedule or destroy its tween.
///
///     scheduler.add(slide_.reset(*bar_, 0.75, Transition::EASE_OUT).moveTo(0, y).onComplete([this] { ...
///     }));
class Tween final : public Animatable {
public:
    using Callback = std::function<void()>;
    static constexpr int FOREVER = 0;

    /// Starts afresh, with no properties, callbacks, delay, repeats or successor. It stays on its scheduler.
    Tween& reset(double seconds, Transition transition = Transition::LINEAR);
    /// The same, with a target for the shorthands below. Once the target is gone, the tween only keeps time.
    Tween& reset(DisplayObject& target, double seconds, Transition transition = Transition::LINEAR);

    Tween& animate(Property property, double end);
    Tween& moveTo(double x, double y) { return moveXTo(x).moveYTo(y); }
    Tween& moveXTo(double x);
    Tween& moveYTo(double y);
    Tween& scaleTo(double scale) { return scaleTo(scale, scale); }
    Tween& scaleTo(double scaleX, double scaleY);
    Tween& rotateTo(double radians);
    Tween& fadeTo(double alpha);

    Tween& delay(double seconds);
    /// How often it runs in all, or FOREVER.
    Tween& repeat(int count);
    /// Every second run goes backwards.
    Tween& reverse();
    /// `next` joins this tween's scheduler when this one completes. It must live until then.
    Tween& then(Tween& next);

    /// When the delay is over, before the starting values are read.
    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    /// Between two runs.
    Tween& onRepeat(Callback callback);
    /// After the last run, when it has already left its scheduler.
    Tween& onComplete(Callback callback);

    double totalTime() const { return totalTime_; }
    /// Seconds into the current run; negative during the delay.
    double currentTime() const { return currentTime_; }
    /// The eased share of the way.
    double progress() const { return progress_; }
    /// Runs left, the current one included.
    int repeatCount() const { return repeatCount_; }
    /// Also true for a tween that was never reset.
    bool isComplete() const { return complete_; }

    void advanceTime(double seconds) override;

private:
    static constexpr std::size_t MAX_TRACKS = 6;

    struct Track {
        Property property;
        double start = 0;
        double end = 0;
    };

    DisplayObject& target() const;
    bool targetGone() const { return guarded_ && guard_.expired(); }
    bool start();
    void applyProgress();
    void complete();
    bool call(Callback& callback);

    std::array<Track, MAX_TRACKS> tracks_;
    std::size_t trackCount_ = 0;
    DisplayObject* target_ = nullptr;
    std::weak_ptr<DisplayObject> guard_;
    bool guarded_ = false;

    Transition transition_ = Transition::LINEAR;
    double totalTime_ = 0;
    double currentTime_ = 0;
    double progress_ = 0;
    int repeatCount_ = 1;
    bool reverse_ = false;
    bool backwards_ = false;
    bool started_ = false;
    bool complete_ = true;
    Tween* next_ = nullptr;

    Callback onStart_;
    Callback onUpdate_;
    Callback onRepeat_;
    Callback onComplete_;
    unsigned resets_ = 0;
    Lifeline lifeline_;
};

} // namespace platform
