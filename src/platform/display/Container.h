#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// Holds display objects in order, the first at the back.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Makes a child and puts it on top.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Puts it on top, taking it from wherever it was.
    void addChild(DisplayObjectPtr child) { addChildAt(std::move(child), children_.size()); }
    /// An index beyond the end means on top.
    void addChildAt(DisplayObjectPtr child, std::size_t index);
    /// Does nothing if it is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    /// Makes room, so that adding children allocates nothing.
    void reserveChildren(std::size_t count) { children_.reserve(count); }

    /// A stable sort by `before(const DisplayObject&, const DisplayObject&)` that allocates nothing.
    template <typename Before>
    void sortChildren(Before before) {
        const auto less = [&](const auto& a, const auto& b) { return before(*a, *b); };
        for (auto child = children_.begin(); child != children_.end(); ++child) {
            std::rotate(std::upper_bound(children_.begin(), child, *child, less), child, child + 1);
        }
    }

    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    /// `numChildren()` if it is not a child.
    std::size_t childIndex(const DisplayObject& child) const;
    /// The first direct child with this name, or null.
    DisplayObject* childByName(std::string_view name) const;
    /// Whether `object` is this container or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    /// Limits drawing and touches to a rectangle of its own space.
    void setClipRect(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& clipRect() const { return clip_; }

    /// Disposes the children too: take borrowed ones out first.
    void dispose() override;
    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(Batcher& batcher, const DrawState& state) override;

protected:
    void setStage(Stage* stage) override;

private:
    std::vector<DisplayObjectPtr> children_;
    /// Children disposed while no stage could keep them alive; they go when this container goes.
    std::vector<DisplayObjectPtr> disposedChildren_;
    std::optional<Rect> clip_;
};

} // namespace platform
