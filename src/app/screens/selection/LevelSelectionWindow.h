#pragma once

#include "app/screens/selection/CardStrip.h"
#include "app/screens/selection/LevelListItemRenderer.h"
#include "app/screens/selection/SelectionScreen.h"

namespace app {

/// The strip of level cards. A tap on an owned level starts a run there; a tap on a locked one offers to buy
/// it.
class LevelSelectionWindow final : public SelectionScreen {
public:
    /// Reads the flags "showCharactersButton" and "restart". After a restart there is no screen beneath this
    /// one, so the back button becomes a home button.
    void init(platform::Record data) override;
    void initFromXml() override;
    void adjustContent() override;

private:
    void buildStrip();
    void dressButtons(bool showCharactersButton);
    void selectChosenLevel();
    /// Does nothing for a level that is not owned.
    void select(const LevelCardModel& card);
    void onActionTriggered(const framework::Product& product);
    void onProductPurchased(const framework::Product& product);
    void onScrollComplete();

    std::shared_ptr<CardStrip<LevelListItemRenderer>> strip_;
    bool hardRestart_ = false;
    /// A level has been tapped, and its run starts when the strip comes to rest.
    bool loadPending_ = false;
};

} // namespace app
