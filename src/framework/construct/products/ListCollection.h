#pragma once

#include "framework/construct/products/ProductView.h"
#include "platform/core/Event.h"

namespace framework {

/// Items may have changed or left: count them and show them again.
inline constexpr platform::Event<> EVENT_COLLECTION_CHANGED{"collectionChanged"};

/// The views that one list shows, in catalogue order.
class ListCollection : public platform::EventDispatcher {
public:
    int length() const { return static_cast<int>(views_.size()); }
    const ProductView& getItemAt(int index) const { return *views_.at(index); }

    void addItem(const ProductView& view) { views_.push_back(&view); }

    /// Drops the transient views and has the others shown again.
    void refresh() {
        std::erase_if(views_, [](const ProductView* view) { return view->transient; });
        dispatch(EVENT_COLLECTION_CHANGED);
    }

private:
    std::vector<const ProductView*> views_;
};

} // namespace framework
