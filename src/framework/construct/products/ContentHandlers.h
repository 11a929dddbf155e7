#pragma once

#include <memory>
#include <string_view>

namespace platform {
class Container;
}

namespace framework {

class ListCollection;
class ProductView;

/// A manager that fills the list tabs of a tabbed window.
class IListDataHandler {
public:
    virtual ~IListDataHandler() = default;

    /// Null when nothing is listed under the category.
    virtual ListCollection* getListCollection(std::string_view category) = 0;
    /// The row of this product has been tapped.
    virtual void actionTriggered(int id) = 0;
    /// Completes the texts of a view, once, while the lists are built.
    virtual void processProductView(ProductView& view) = 0;
};

/// A manager that builds the hand-made tabs of a tabbed window.
class ICustomContentHandler {
public:
    virtual ~ICustomContentHandler() = default;

    /// A new panel, which the window owns and disposes; null for an unknown id.
    virtual std::shared_ptr<platform::Container> getContent(std::string_view id) = 0;
};

} // namespace framework
