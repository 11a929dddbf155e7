#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

#include <array>

namespace platform {

/// Turns pointer input into touch events on the objects of one display list.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& root);

    void process(const PointerInput& input);
    void processWheel(Point position, double notches);
    /// Tells the objects under resting fingers that they are still held. Called once a frame.
    void reportStationary();
    /// Ends every touch now, claimed, so that none becomes a tap. The touch being delivered is only claimed.
    void cancelAll();
    void endHover() { hover(nullptr, hovered_.touch.position); }
    /// Drops every touch without telling anyone.
    void forget();

    bool isTracking(int touchId) const;
    bool wantsHandCursor() const;

private:
    static constexpr std::size_t MAX_TOUCHES = 11;

    /// A touch with its target and the target's ancestors as they were when it began.
    struct Binding {
        Touch touch;
        std::vector<DisplayObjectPtr> chain;
        bool moved = false;
        bool delivering = false;

        bool active() const { return !chain.empty(); }
        void bind(DisplayObject* target);
        void deliver(TouchPhase phase, Point position);
    };

    Binding* find(int touchId);
    void begin(const PointerInput& input);
    void hover(DisplayObject* target, Point position);

    DisplayObject& root_;
    std::array<Binding, MAX_TOUCHES> bindings_;
    Binding hovered_;
};

} // namespace platform
