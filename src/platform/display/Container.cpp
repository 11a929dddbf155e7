/*
 * Keeps an ordered list of shared children and holds their parent and stage pointers in step with
 * it. Children come and go through addChildAt and removeChild, and setStage passes a change of
 * stage down the tree. Drawing runs through the list forwards and hit testing backwards, so the
 * child drawn last is the first to be hit.
 */
#include "platform/display/Container.h"

#include "platform/core/Reversed.h"
#include "platform/display/Batcher.h"
#include "platform/display/Stage.h"

#include <stdexcept>

namespace platform {

Container::~Container() {
    // Others may still own a child, and its plain parent pointer would dangle.
    for (const DisplayObjectPtr& child : children_) {
        child->parent_ = nullptr;
    }
}

void Container::addChildAt(DisplayObjectPtr child, std::size_t index) {
    // Runs before anything changes, so the throw leaves both parents as they were.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child.get()) {
            throw std::logic_error("A display object cannot contain itself");
        }
    }
    if (child->parent_ == this) {
        // A child that stays in this container only changes place: it keeps its stage and hears no
        // event. The index counts after the removal, so moving A in A, B, C to 2 gives B, C, A.
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(childIndex(*child)));
    } else {
        // This clears the child's stage, so a move between two parents on one stage still
        // dispatches EVENT_ADDED_TO_STAGE.
        child->removeFromParent();
    }
    // The limit matters for addChild as well: it passes the old size, which is one too many once
    // the child has been erased above.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     child);
    child->parent_ = this;
    if (child->stage_ != stage()) {
        child->setStage(stage());
    }
}

void Container::removeChild(DisplayObject& child) {
    if (child.parent_ != this) {
        return;
    }
    const auto place = children_.begin() + static_cast<std::ptrdiff_t>(childIndex(child));
    // Holds the child while its entry is erased, which might otherwise destroy it before its
    // parent and stage are cleared.
    DisplayObjectPtr removed = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    if (Stage* left = child.stage_) {
        left->retire(std::move(removed));
        child.setStage(nullptr);
    }
}

void Container::removeChildren() {
    while (!children_.empty()) {
        removeChild(*children_.back());
    }
}

void Container::swapChildren(const DisplayObject& a, const DisplayObject& b) {
    // For an object that is not a child, childIndex gives the size, and `at` throws.
    std::swap(children_.at(childIndex(a)), children_.at(childIndex(b)));
}

std::size_t Container::childIndex(const DisplayObject& child) const {
    const auto place =
        std::find_if(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& candidate) { return candidate.get() == &child; });
    return static_cast<std::size_t>(place - children_.begin());
}

DisplayObject* Container::childByName(std::string_view name) const {
    const auto place = std::find_if(children_.begin(), children_.end(),
                                    [&](const DisplayObjectPtr& child) { return child->name() == name; });
    return place == children_.end() ? nullptr : place->get();
}

bool Container::contains(const DisplayObject& object) const {
    // Climbs from the object through its parents, so the cost depends on depth and not on how much
    // this container holds.
    return &object == this || (object.parent_ && contains(*object.parent_));
}

void Container::dispose() {
    // Children leave while this is still on the stage, so that the stage keeps them alive.
    while (!children_.empty()) {
        // A copy, as disposing normally takes the child out of the list. The removal after it does
        // nothing then, but lets the loop end if an override leaves the child in.
        const DisplayObjectPtr child = children_.back();
        child->dispose();
        removeChild(*child);
        if (!stage()) {
            disposedChildren_.push_back(child);
        }
    }
    DisplayObject::dispose();
}

Rect Container::localBounds() const {
    std::optional<Rect> all;
    for (const DisplayObjectPtr& child : children_) {
        // Hidden children count too. With no children the result is an empty rectangle.
        all = all ? all->united(child->bounds()) : child->bounds();
    }
    return clip_ ? all.value_or(Rect{}).intersected(*clip_) : all.value_or(Rect{});
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible() || !touchable() || (clip_ && !clip_->contains(local))) {
        return nullptr;
    }
    for (const DisplayObjectPtr& child : reversed(children_)) {
        const Matrix toParent = child->transform();
        // The inverse brings the point into the child's space. A child scaled to zero has none and
        // cannot be hit.
        if (DisplayObject* hit =
                toParent.invertible() ? child->hitTest(toParent.inverted().apply(local)) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Container::render(Batcher& batcher, const DrawState& state) {
    DrawState inner = state;
    Rect clip;
    if (clip_) {
        // Clips are compared in stage units, so a nested one can only shrink. `inner` points to
        // this local, which lives until the children are drawn.
        clip = state.transform.apply(*clip_);
        if (state.clip) {
            clip = clip.intersected(*state.clip);
        }
        if (clip.empty()) {
            return;
        }
        inner.clip = &clip;
    }
    for (const DisplayObjectPtr& child : children_) {
        batcher.addObject(*child, inner);
    }
}

void Container::setStage(Stage* stage) {
    DisplayObject::setStage(stage);
    // By index, since a listener of EVENT_ADDED_TO_STAGE may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A child added by a listener already has its stage and must not hear the event twice. The
        // member is read instead of the parameter, since a listener may have moved this container
        // meanwhile.
        if (children_[i]->stage_ != stage_) {
            children_[i]->setStage(stage_);
        }
    }
}

} // namespace platform
