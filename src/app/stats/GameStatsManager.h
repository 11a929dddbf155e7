#pragma once

#include "app/stats/AchievementRules.h"
#include "app/stats/Career.h"
#include "app/stats/KillStreak.h"
#include "framework/construct/stats/Stats.h"
#include "platform/core/Singleton.h"

namespace app {

class AchievementBanners;
class Character;
struct PositionUpdateData;

/// Counts what happens in a run, on each level and over the player's whole career, and has the achievements
/// tested as the figures move. Counting allocates nothing and asks for no save, unless it earns one.
class GameStatsManager final : public framework::Stats, public platform::Singleton<GameStatsManager> {
public:
    GameStatsManager();
    ~GameStatsManager() override;

    /// After the levels, the HUD and the shop have been set up.
    void init(platform::Record config) override;
    void reset() override;

    // What the run reports. All of it goes to the level that is chosen at that moment.
    /// Counts the run for the career, the level and this launch.
    void runStarted();
    /// A head start counts for the run, but not as distance travelled.
    void setRunDistance(double pixels) { run_.distance = pixels; }
    void elevatorPositionChanged(const PositionUpdateData& data);
    void addStandardCurrency(int value);
    void enemyKilled(const Character& enemy);
    void addTime(double seconds);
    void update();
    /// Tests time and distance a last time, and submits the best distance if the player is signed in.
    void checkLevelEndAchievements();

    /// In pixels, with its bonus.
    double runDistance() const { return run_.distance; }
    int runStandardCurrency() const { return run_.standardCurrency; }
    /// This game awards neither premium currency nor score in a run.
    int runPremiumCurrency() const { return 0; }
    int runScore() const { return 0; }
    double runTime() const { return run_.time; }

    int totalRuns() const { return career_.runs; }
    /// Since the launch; a game reset leaves it alone.
    int sessionRuns() const { return sessionRuns_; }
    /// Throws for a level that the game does not have.
    const LevelStats& levelStats(int levelId) const { return career_.levels.at(levelId); }
    const Career& career() const { return career_; }
    Career& career() { return career_; }

    void earnAchievement(framework::Product& achievement, std::string_view message) override;
    void openLeaderboards() override;
    std::shared_ptr<platform::Container> getContent(std::string_view id) override;
    void processProductView(framework::ProductView& view) override;

    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;
    void erase() override;

private:
    struct Run {
        double distance = 0;
        int standardCurrency = 0;
        double time = 0;
        KillStreak streak;
        // On the game root's clock.
        double lastDistanceTest = 0;
        double lastTimeTest = 0;
    };

    bool isRepeatable(int category) const override;
    LevelStats& chosenLevel();
    void testDistance();
    void testTime();
    void testBossKill();
    void playerDied();
    void onProductActivated(const framework::Product& product);
    void onProductDeactivated(const framework::Product& product);

    Career career_;
    Run run_;
    int sessionRuns_ = 0;
    AchievementRules rules_{*this};
    std::unique_ptr<AchievementBanners> banners_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
