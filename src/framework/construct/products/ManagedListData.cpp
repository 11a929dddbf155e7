/*
 * Turns catalogue elements into views and files the visible ones by category. The views live in
 * one deque, and the lists and products only point into it. After building, check() rewrites the
 * requirement texts from the current ownership, and refresh() tells the lists to show the result,
 * so update() runs them in that order.
 */
#include "framework/construct/products/ManagedListData.h"

#include "framework/construct/products/Products.h"
#include "framework/core/TextManager.h"

#include <algorithm>

namespace framework {

namespace {

std::string textOf(platform::Record textId) {
    const std::string id = textId.text();
    return id.empty() ? id : getText(id);
}

ProductView readView(platform::Record element) {
    ProductView view;
    view.show = element["show"].isTruthy();
    view.transient = element["transient"].isTruthy();
    view.contentCategory = element["content-category"].text();
    view.renderType = element["render-type"].text();
    view.iconAtlas = element["icon-atlas"].text();
    view.iconTexture = element["icon-texture"].text();
    view.titleText = textOf(element["title-text"]);
    view.descriptionText = textOf(element["description-text"]);
    view.specialText = textOf(element["special-text"]);
    view.actionedText = textOf(element["actioned-text"]);
    return view;
}

// A product that still lacks two others, titled Sword and Shield, gets " + Sword + Shield". The
// text is empty when all requirements hold.
std::string unmetRequirements(const Product& product) {
    std::string text;
    for (const auto& requirement : product.requirements) {
        if (!requirement->evaluate()) {
            text += " + " + requirement->description();
        }
    }
    return text;
}

} // namespace

void ManagedListData::build(IListDataHandler& handler, Products& products) {
    std::vector<Product*> ordered;
    for (Product& product : products) {
        ordered.push_back(&product);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const Product* a, const Product* b) { return a->order < b->order; });

    for (Product* product : ordered) {
        // A deque keeps its elements in place as it grows at the end, so the pointers handed out
        // below stay valid.
        ProductView& view = views_.emplace_back(readView(product->configData["product-view"]));
        view.handler = &handler;
        view.product = product;
        product->view = &view;
        // The element is used up here, so a second build would find nothing to read.
        product->configData = {};
        if (view.show) {
            listCollections_[view.contentCategory].addItem(view);
        }
    }
    // Has to wait until the loop is done: a requirement is described by the title of another
    // product, which is empty until that product has its view.
    check();
    for (ProductView& view : views_) {
        handler.processProductView(view);
    }
}

ListCollection* ManagedListData::listCollection(std::string_view category) {
    const auto found = listCollections_.find(category);
    return found == listCollections_.end() ? nullptr : &found->second;
}

void ManagedListData::check() {
    for (ProductView& view : views_) {
        if (view.show && !view.product->owned) {
            view.requirementsText = unmetRequirements(*view.product);
        }
    }
}

void ManagedListData::refresh() {
    for (auto& [category, collection] : listCollections_) {
        // A transient view leaves its list but stays in views_, so the product's pointer to it
        // still holds.
        collection.refresh();
    }
}

void ManagedListData::update() {
    check();
    refresh();
}

} // namespace framework
