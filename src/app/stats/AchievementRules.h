#pragma once

namespace framework {
class Product;
class Stats;
} // namespace framework

namespace app {

// The rule by which an achievement is earned: its "category" in the catalogue.
inline constexpr int ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_ALL_TIME = 0;
inline constexpr int ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_RUN = 1;
inline constexpr int ACHIEVEMENT_CATEGORY_CATCH_N_COINS_ALL_TIME = 2;
inline constexpr int ACHIEVEMENT_CATEGORY_CATCH_N_COINS_RUN = 3;
inline constexpr int ACHIEVEMENT_CATEGORY_DIE_N_TIMES = 4;
inline constexpr int ACHIEVEMENT_CATEGORY_STAY_ALIVE_FOR_N_MINUTES = 5; ///< Its target is in seconds.
inline constexpr int ACHIEVEMENT_CATEGORY_PURCHASE_N_POWER_UP_UPGRADES = 6;
inline constexpr int ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL = 8;
inline constexpr int ACHIEVEMENT_CATEGORY_KILL_BOSS_WITH_HEALTH = 9;
inline constexpr int ACHIEVEMENT_CATEGORY_KILL_ENEMIES_IN_TIME = 10;
inline constexpr int ACHIEVEMENT_CATEGORY_COMPLETE_ACHIEVEMENTS = 11;
inline constexpr int ACHIEVEMENT_CATEGORY_KILL_N_ENEMIES = 12;

/// Decides which achievements a figure or an event has earned. A test that earns nothing allocates nothing.
class AchievementRules {
public:
    explicit AchievementRules(framework::Stats& stats) : stats_(stats) {}

    /// Earns those of the category whose target is `figure` or less.
    void reach(int category, double figure);
    /// The same, for a category whose members each count on one level only.
    void reachOnLevel(int category, double figure, int levelId);
    /// Takes back those whose target is now above `figure`.
    void fallBackTo(int category, double figure);

    /// Also earns again what was earned before.
    void levelCompleted(int levelId);
    /// With the health ratios of the weakest and of the strongest hero.
    void bossKilled(double lowestHealth, double highestHealth);
    /// Earns the collections that `achievement` has completed.
    void achievementEarned(const framework::Product& achievement);

private:
    template <typename Condition>
    void earnWhere(int category, Condition holds);

    framework::Stats& stats_;
};

} // namespace app
