#pragma once

#include "framework/SaveParticipant.h"
#include "framework/construct/products/ManagedListData.h"
#include "framework/construct/stats/Achievements.h"

namespace framework {

class LeaderboardFlow;

/// What every game's statistics have: achievements with their list and rewards, and a leaderboard. The game
/// adds its counters and the rules by which achievements are earned.
class Stats : public platform::EventDispatcher,
              public SaveParticipant,
              public IListDataHandler,
              public ICustomContentHandler {
public:
    Stats();
    ~Stats() override;

    /// Takes the data file "dat11".
    virtual void init(platform::Record config);
    /// Before each run.
    virtual void reset() { clearUnseenAchievements(); }

    const Achievements& achievements() const { return achievements_; }
    /// Gives the reward, saves and announces it. `message` is for a game that shows one.
    virtual void earnAchievement(Product& achievement, std::string_view message);
    /// Takes the reward back.
    void undoEarnAchievement(Product& achievement);

    int unseenAchievements() const { return achievements_.unseenCount(); }
    void setUnseenAchievements(int count) { achievements_.setUnseenCount(count); }
    /// Takes the "just earned" ribbons off; the count stays.
    void clearUnseenAchievements() { achievements_.clearMarks(); }

    /// Signs the player in, submits the best score and shows the board.
    virtual void openLeaderboards() = 0;

    ListCollection* getListCollection(std::string_view category) override;
    void actionTriggered(int id) override;
    void processProductView(ProductView& view) override;

    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;
    /// Rewards already given are not taken back.
    void erase() override;

protected:
    /// Whether achievements of the category can be earned again until the next launch.
    virtual bool isRepeatable(int /*category*/) const { return false; }
    LeaderboardFlow& leaderboard() { return *leaderboard_; }

private:
    Achievements achievements_;
    ManagedListData listData_;
    std::unique_ptr<LeaderboardFlow> leaderboard_;
};

} // namespace framework
