#pragma once

#include "app/screens/selection/Card.h"
#include "platform/core/Reversed.h"

namespace app {

/// A sideways list of cards of which one may be selected. It keeps up with the shop: a card changes as soon
/// as its product is gained or lost, or gets another price.
class CardStripBase : public platform::List {
public:
    struct Spacing {
        double cardHeight;
        double gap;
        double endMargin;
    };

protected:
    CardStripBase(const Spacing& spacing, RendererFactory makeCard);

    /// Marks the card at this place as the selected one, and takes a second to bring it to the middle.
    void selectAt(int index);
};

/// The strip together with the models of its cards.
template <typename Renderer>
class CardStrip final : public CardStripBase {
public:
    using Model = typename Renderer::Model;

    CardStrip(const Spacing& spacing, std::vector<Model> cards)
        : CardStripBase(spacing, [this] { return std::make_shared<Renderer>(cards_); }),
          cards_(std::move(cards)) {
        setItemCount(static_cast<int>(cards_.size()));
    }

    /// The last card that has a product and passes the test; null for none.
    template <typename Test>
    const Model* find(Test test) const {
        for (const Model& card : platform::reversed(cards_)) {
            if (card.enabled() && test(card)) {
                return &card;
            }
        }
        return nullptr;
    }

    const Model* cardOf(const framework::Product& product) const {
        return find([&](const Model& card) { return card.product == &product; });
    }

    bool isSelected(const Model& card) const { return selectedIndex() == &card - cards_.data(); }
    void select(const Model& card) { selectAt(static_cast<int>(&card - cards_.data())); }

private:
    std::vector<Model> cards_;
};

} // namespace app
