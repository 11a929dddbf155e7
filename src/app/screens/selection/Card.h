#pragma once

#include "platform/ui/List.h"

namespace framework {
class Product;
}

namespace platform {
class Button;
class TextField;
} // namespace platform

namespace app {

/// What level cards and hero cards both show.
struct CardModel {
    /// Called when an enabled card is tapped.
    std::function<void(const framework::Product&)> handler;
    /// Null for a card that is only there to be looked at.
    const framework::Product* product = nullptr;
    std::string titleText;

    bool enabled() const { return product != nullptr; }
    bool owned() const;
};

/// A titled frame with a price button below it. A tap on either goes to the model's handler.
class Card : public platform::ItemRenderer {
public:
    static constexpr double WIDTH = 300;
    static constexpr double SKIN_BUTTON_WIDTH = 200;

protected:
    struct Style {
        double skinTop;
        double priceTop;
        double disabledSkinAlpha;
        double disabledTitleAlpha;
    };

    explicit Card(const Style& style);

    virtual const CardModel& model() const = 0;
    void showItem() override;

    /// Puts a part on top, centred across the card. It lets taps through to the frame.
    void addPart(const platform::DisplayObjectPtr& part, double top);
    /// Holds the picture: above the frame, beneath every other part.
    platform::Container& pictureLayer() const { return *pictureLayer_; }
    platform::Point skinCenter() const;

private:
    void showPrice();
    void onTapped();

    Style style_;
    std::shared_ptr<platform::Button> skinButton_;
    std::shared_ptr<platform::Container> pictureLayer_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<platform::Button> priceButton_;
    platform::DisplayObjectPtr priceIcon_;
};

} // namespace app
