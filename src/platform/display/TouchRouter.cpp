/*
 * Follows each pointer from press to release and sends its events to the object it began on and
 * that object's ancestors. A press hit-tests the display list and binds the result to a free slot;
 * later input with the same id goes to that slot without another hit test. Hovering has a slot of
 * its own, bound anew when the object under the mouse changes. A slot is in use exactly while its
 * chain is not empty.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/Container.h"

#include <utility>

namespace platform {

namespace {

constexpr std::size_t USUAL_DEPTH = 16;

} // namespace

TouchRouter::TouchRouter(DisplayObject& root) : root_(root) {
    for (Binding& binding : bindings_) {
        binding.chain.reserve(USUAL_DEPTH);
    }
    hovered_.chain.reserve(USUAL_DEPTH);
    hovered_.touch.id = MOUSE_TOUCH_ID;
}

void TouchRouter::process(const PointerInput& input) {
    switch (input.phase) {
    case TouchPhase::BEGAN: begin(input); break;
    case TouchPhase::HOVER: hover(root_.hitTest(input.position), input.position); break;
    case TouchPhase::HOVER_ENDED: endHover(); break;
    case TouchPhase::MOVED:
    case TouchPhase::STATIONARY:
    case TouchPhase::ENDED:
        if (Binding* binding = find(input.id)) {
            binding->moved = true;
            binding->deliver(input.phase, input.position);
        }
        break;
    }
}

void TouchRouter::processWheel(Point position, double notches) {
    // The chain owns its objects, so a handler may remove one without ending its life during the
    // loop.
    Binding binding;
    binding.bind(root_.hitTest(position));
    for (const DisplayObjectPtr& object : binding.chain) {
        object->dispatch(EVENT_WHEEL, notches);
    }
}

void TouchRouter::reportStationary() {
    for (Binding& binding : bindings_) {
        // A touch that had input since the last report is skipped once, and clearing the flag lets
        // the next report include it.
        if (binding.active() && !std::exchange(binding.moved, false)) {
            binding.deliver(TouchPhase::STATIONARY, binding.touch.position);
        }
    }
}

void TouchRouter::cancelAll() {
    for (Binding& binding : bindings_) {
        if (binding.active()) {
            binding.touch.claimed = true;
            // Ending a touch clears its chain, which must not happen while an outer call is still
            // looping over it. Such a touch stays bound, claimed, until its own end arrives.
            if (!binding.delivering) {
                binding.deliver(TouchPhase::ENDED, binding.touch.position);
            }
        }
    }
    endHover();
}

void TouchRouter::forget() {
    for (Binding& binding : bindings_) {
        binding.bind(nullptr);
    }
    hovered_.bind(nullptr);
}

bool TouchRouter::isTracking(int touchId) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& binding) {
        return binding.active() && binding.touch.id == touchId;
    });
}

bool TouchRouter::wantsHandCursor() const {
    return std::any_of(hovered_.chain.begin(), hovered_.chain.end(), [](const DisplayObjectPtr& object) {
        return object->useHandCursor() && object->showing();
    });
}

TouchRouter::Binding* TouchRouter::find(int touchId) {
    const auto place = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& binding) {
        return binding.active() && binding.touch.id == touchId;
    });
    return place == bindings_.end() ? nullptr : &*place;
}

void TouchRouter::begin(const PointerInput& input) {
    // The id is still in use, so its previous end never came. The old touch ends as claimed, which
    // keeps it from being a tap and leaves the id to the new one.
    if (Binding* stale = find(input.id)) {
        stale->touch.claimed = true;
        stale->deliver(TouchPhase::ENDED, stale->touch.position);
    }
    if (input.id == MOUSE_TOUCH_ID) {
        endHover();
    }
    const auto free = std::find_if(bindings_.begin(), bindings_.end(),
                                   [](const Binding& binding) { return !binding.active(); });
    // With all slots taken the touch is dropped, and its later input finds no binding.
    if (free != bindings_.end()) {
        free->touch = {input.id, input.phase, input.position, input.position, input.position};
        // Keeps the next stationary report from following directly on the beginning.
        free->moved = true;
        // If nothing below the root is hit, the chain stays empty and the slot free.
        free->bind(root_.hitTest(input.position));
        free->deliver(TouchPhase::BEGAN, input.position);
    }
}

void TouchRouter::hover(DisplayObject* target, Point position) {
    // A handler of a hover event can lead back here; rebinding would change the chain being looped
    // over.
    if (hovered_.delivering) {
        return;
    }
    if (target != hovered_.touch.target) {
        // Handlers of the event that ends the old hover may remove the new target before it is
        // bound.
        const DisplayObjectPtr keepAlive = target ? target->shared_from_this() : nullptr;
        hovered_.deliver(TouchPhase::HOVER_ENDED, position);
        hovered_.bind(target);
    }
    hovered_.deliver(TouchPhase::HOVER, position);
}

void TouchRouter::Binding::bind(DisplayObject* target) {
    touch.target = target;
    chain.clear();
    // The root is left out: it owns this router, and must not own itself.
    for (DisplayObject* object = target; object && object->parent(); object = object->parent()) {
        chain.push_back(object->shared_from_this());
    }
}

void TouchRouter::Binding::deliver(TouchPhase phase, Point position) {
    touch.phase = phase;
    touch.previousPosition = std::exchange(touch.position, position);
    delivering = true;
    for (const DisplayObjectPtr& object : chain) {
        object->dispatch(EVENT_TOUCH, touch);
    }
    delivering = false;
    // Frees the slot, but only after the whole chain has heard of the end.
    if (phase == TouchPhase::ENDED) {
        bind(nullptr);
    }
}

} // namespace platform
