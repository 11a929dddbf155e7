#pragma once

#include "app/Constants.h"
#include "app/screens/selection/SelectionScreen.h"

#include <array>

namespace app {

class Character;
class Elevator;
class StatsPlaque;

/// The party for the next run, standing in a car of the screen's own. A tap on a hero opens the line-up for
/// that position, and the dice deal a whole new party.
///
/// The heroes are borrowed from the run's pools, so the way here leads through the loading dialog.
class CharacterSelectionWindow final : public SelectionScreen {
public:
    static constexpr int NONE = -1;

    CharacterSelectionWindow();

    void init(platform::Record data) override;
    void initFromXml() override;
    void adjustContent() override;
    void show(double delay = 0) override;
    void dispose() override;

private:
    struct Position {
        Character* hero = nullptr;
        std::shared_ptr<StatsPlaque> plaque;
        std::shared_ptr<platform::Button> button;
    };

    bool resting() const override;

    void buildCarAndTitles();
    void buildPositions();
    void dressButtons();
    void listenToPlayer();
    void listenToLineupState();

    void layoutPositions();
    void showDetails(bool shown);

    void placeParty();
    void placeHero(int lane, int characterId);
    void standInCar(Character& hero, int lane);
    void dismissHero(Position& position);
    void randomize();

    void openLineup(int lane);
    void listenToLineup();
    void onLineupClosed();

    platform::DisplayObjectPtr subtitle_;
    std::shared_ptr<Elevator> car_;
    std::array<Position, QUEUE_COUNT> positions_;
    platform::Tween entrance_;
    /// The position that the open line-up is for.
    int editedQueueId_ = NONE;
    int chosenCharacterId_ = NONE;
    platform::Subscription lineupPicks_;
};

} // namespace app
