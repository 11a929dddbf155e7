#pragma once

#include "platform/ui/Scroller.h"

namespace platform {

class List;

/// Shows one item of a list at a time. Its factory gives it the list's data; the list says which item.
class ItemRenderer : public Control {
public:
    /// -1 while it is spare.
    int index() const { return index_; }
    List* owner() const { return owner_; }
    bool isSelected() const;

protected:
    /// Show item `index()` now. Called for a new item, and when the list is told that its items changed.
    virtual void showItem() = 0;
    /// The item has left the view; give back what was borrowed for it.
    virtual void releaseItem() {}

private:
    friend class List;

    int index_ = -1;
    List* owner_ = nullptr;
};

/// How a list lines up its items, which are all of one size.
struct ListLayout {
    Size itemSize;
    double gap = 0;
    Padding padding;
    /// Centres the items across the axis; otherwise they start at the padding.
    bool centered = false;
};

/// A virtual list: only the items in view have renderers, which are reused as it scrolls.
class List : public Scroller {
public:
    using RendererFactory = std::function<std::shared_ptr<ItemRenderer>()>;

    List(Axis axis, const ListLayout& layout, RendererFactory makeRenderer);

    int itemCount() const { return itemCount_; }
    /// Also shows the items in view again.
    void setItemCount(int count);
    /// Shows the items in view again, after their data has changed.
    void refreshItems();
    /// Null while the item is out of view.
    ItemRenderer* rendererOf(int index) const;

    /// -1 for none.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    /// Brings the item to the middle, as far as the ends allow, and reports EVENT_SCROLL_COMPLETE.
    void scrollToDisplayIndex(int index, double seconds);

    void dispose() override;

protected:
    double contentLength() const override;
    void layoutContent() override;

private:
    double itemLength() const;
    double itemStart(int index) const;
    ItemRenderer& spareRenderer();
    void place(ItemRenderer& renderer) const;
    static void release(ItemRenderer& renderer);

    ListLayout layout_;
    RendererFactory makeRenderer_;
    std::vector<std::shared_ptr<ItemRenderer>> renderers_;
    int itemCount_ = 0;
    int selectedIndex_ = -1;
};

} // namespace platform
