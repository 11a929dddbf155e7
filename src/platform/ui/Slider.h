#pragma once

#include "platform/ui/Control.h"

namespace platform {

class Button;
struct Touch;

/// A thumb on a horizontal track. It sends EVENT_CHANGE when the player moves it.
class Slider : public Control {
public:
    Slider();

    void setTrackSkin(DisplayObjectPtr skin);
    void setThumbSkins(DisplayObjectPtr up, DisplayObjectPtr down);

    void setRange(double minimum, double maximum);
    /// Values are multiples of this; 0 for any.
    void setStep(double step) { step_ = step; }
    /// How far a tap on the track beside the thumb moves it.
    void setPage(double page) { page_ = page; }

    double value() const { return value_; }
    /// Sends no event.
    void setValue(double value);

protected:
    Size measure() const override;
    void layout() override;

private:
    void onTouch(const Touch& touch);
    void moveByPlayer(double value);
    double travel() const;

    DisplayObjectPtr track_;
    Size trackSize_;
    std::shared_ptr<Button> thumb_;
    double minimum_ = 0;
    double maximum_ = 1;
    double step_ = 0;
    double page_ = 0;
    double value_ = 0;
    double grip_ = 0; ///< Where on the thumb the finger holds it.
};

} // namespace platform
