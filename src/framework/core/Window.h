#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace pugi {
class xml_node;
}

namespace framework {

inline constexpr platform::Event<> EVENT_SHOW_STARTED{"showStarted"};
inline constexpr platform::Event<> EVENT_SHOW_FINISHED{"showFinished"};
inline constexpr platform::Event<> EVENT_HIDE_STARTED{"hideStarted"};
inline constexpr platform::Event<> EVENT_HIDE_FINISHED{"hideFinished"};

/// A screen or dialog. Its name selects its element of cfg/windows.xml and its section of the texts.
///
/// A modal window darkens what lies behind it and takes every touch. The animations are applied only as it
/// is drawn, so its position, scale and alpha stay its own; its controls rest until they are over.
class Window : public platform::Container {
public:
    /// Takes its settings, wires the listed buttons and gives every named control its text. A listed control
    /// that this build's window does not have is skipped. Overrides call the base first.
    virtual void initFromXml();

    /// Each sends its two events, before it returns if there is neither delay nor animation.
    virtual void show(double delay = 0);
    virtual void hide(double delay = 0, bool thenDispose = false);

    bool modal() const { return modal_; }
    /// How much a modal window darkens what lies behind it now, from 0 to 1; it deepens as the window comes.
    double darkness() const { return modal_ ? darken_ * (1 - absence_) : 0; }
    bool animating() const { return animation_ != nullptr; }

    void dispose() override;
    platform::DisplayObject* hitTest(platform::Point local) override;
    void render(platform::Batcher& batcher, const platform::DrawState& state) override;

private:
    /// How the window looks at the far end of an animation, where it is not yet or no longer there.
    struct Animation {
        double duration = 0;
        bool fade = false;
        double scale = 1;
        double degrees = 0;
        platform::Point slide; ///< In sizes of the stage.

        static Animation read(const pugi::xml_node& element, const char* fade, const std::string& end);
        void apply(platform::DrawState& state, double absence, platform::Size stage) const;
    };

    void animate(const Animation& animation, double delay, double absence, std::function<void()> finished);

    bool modal_ = false;
    double darken_ = 0;
    std::optional<int> music_;
    Animation showAnimation_;
    Animation hideAnimation_;
    const Animation* animation_ = nullptr;
    double absence_ = 0; ///< From 0, fully shown, to 1.
    platform::Tween tween_;
};

} // namespace framework
