#pragma once

#include "app/screens/selection/CardStrip.h"
#include "app/screens/selection/CharacterListItemRenderer.h"
#include "framework/states/ManagedWindow.h"

namespace app {

/// Sent by the line-up dialog with the character id of each hero that becomes selected.
inline constexpr platform::Event<int> EVENT_CHARACTER_SELECTED{"EVENT_CHARACTER_SELECTED"};

/// The dialog that lists the heroes for one position of the car, to pick or to buy. It changes nothing in the
/// party itself: the hero selection beneath applies the last pick when the dialog closes.
class CharacterLineupWindow final : public framework::BaseConfirmationWindow {
public:
    explicit CharacterLineupWindow(int buttonCount) : buttonCount_(buttonCount) {}

    /// What its state is pushed with: the position of the car that the line-up is for.
    static platform::Json dataFor(int queueId);

    void init(platform::Record data) override;
    void adjustContent() override;
    void show(double delay = 0) override;

private:
    void buildStrip();
    /// Selects a hero that is owned, and offers to buy any other.
    void onActionTriggered(const framework::Product& product);
    void select(const HeroCardModel& card);
    void onProductPurchased(const framework::Product& product);

    int buttonCount_;
    int queueId_ = -1;
    platform::DisplayObjectPtr panel_;
    platform::DisplayObjectPtr floor_;
    platform::DisplayObjectPtr title_;
    std::vector<platform::DisplayObjectPtr> buttons_;
    std::shared_ptr<CardStrip<CharacterListItemRenderer>> strip_;
};

} // namespace app
