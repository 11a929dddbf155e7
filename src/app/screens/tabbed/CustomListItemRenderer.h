#pragma once

#include "platform/ui/List.h"

namespace framework {
class ListCollection;
class ProductView;
} // namespace framework

namespace platform {
class Button;
class Image;
class SlicedImage;
class TextField;
} // namespace platform

namespace app {

/// One row of a product list: an achievement, a product or a consumable. The whole row is one button.
///
/// Every part is set from the current item alone, so a reused row keeps nothing of the one before.
class CustomListItemRenderer final : public platform::ItemRenderer {
public:
    static constexpr double HEIGHT = 168;

    CustomListItemRenderer(const framework::ListCollection& collection, double width);

    const framework::ProductView& data() const;

private:
    void addTexts();
    void addRibbonText();
    void addBadge();

    void showItem() override;
    void showCost(bool forSale, bool blocked);
    void showDescription(bool gained);
    void showBadge(bool consumable);
    void onTapped();

    const framework::ListCollection& collection_;
    double rowWidth_;
    std::shared_ptr<platform::Button> button_;
    std::shared_ptr<platform::SlicedImage> background_;
    std::shared_ptr<Container> parts_;
    std::shared_ptr<platform::Image> icon_;
    std::shared_ptr<platform::Image> ribbon_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<platform::TextField> description_;
    std::shared_ptr<platform::Button> cost_;
    platform::DisplayObjectPtr coin_;
    std::shared_ptr<platform::Image> specialRibbon_;
    std::shared_ptr<platform::TextField> specialText_;
    std::shared_ptr<platform::Image> badge_;
    std::shared_ptr<platform::TextField> count_;
};

} // namespace app
