/*
 * Compares figures and events with the achievements of one category and earns those that match.
 * The public tests supply a condition, and earnWhere applies it and passes matches to Stats.
 * GameStatsManager then reports what was earned to achievementEarned, which may complete
 * collections in turn.
 */
#include "app/stats/AchievementRules.h"

#include "framework/construct/stats/Stats.h"

#include <algorithm>

namespace app {

using framework::Product;

namespace {

// The "range" of a boss achievement: the side of its target on which every hero's health must be.
constexpr int RANGE_AT_MOST = 0;
constexpr int RANGE_AT_LEAST = 1;

} // namespace

template <typename Condition>
void AchievementRules::earnWhere(int category, Condition holds) {
    if (!stats_.achievements().isOpen(category)) {
        return;
    }
    for (Product* achievement : stats_.achievements().members(category)) {
        // Completing a level may be rewarded again, so its achievements pass even when they are
        // already earned.
        const bool available = !achievement->earned || category == ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL;
        if (available && holds(*achievement)) {
            stats_.earnAchievement(*achievement, achievement->view->titleText);
        }
    }
}

void AchievementRules::reach(int category, double figure) {
    earnWhere(category, [&](const Product& achievement) { return figure >= achievement.target; });
}

void AchievementRules::reachOnLevel(int category, double figure, int levelId) {
    earnWhere(category, [&](const Product& achievement) {
        // An achievement without a "levelId" reads as NONE and so matches no real level.
        return figure >= achievement.target &&
               achievement.customData["levelId"].integer(Product::NONE) == levelId;
    });
}

// Unlike earnWhere, this does not ask isOpen, as it looks for members that are already earned. A
// figure equal to the target keeps the achievement.
void AchievementRules::fallBackTo(int category, double figure) {
    for (Product* achievement : stats_.achievements().members(category)) {
        if (achievement->earned && achievement->target > figure) {
            stats_.undoEarnAchievement(*achievement);
        }
    }
}

void AchievementRules::levelCompleted(int levelId) {
    earnWhere(ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL,
              [&](const Product& achievement) { return achievement.target == levelId; });
}

void AchievementRules::bossKilled(double lowestHealth, double highestHealth) {
    earnWhere(ACHIEVEMENT_CATEGORY_KILL_BOSS_WITH_HEALTH, [&](const Product& achievement) {
        // Targets are percentages and health is a ratio, so 50 becomes 0.5. Testing one extreme
        // covers the whole team: with heroes at 0.2 and 0.5, "at most 50" holds because the
        // strongest meets it, while "at least 30" fails on the weakest.
        const double threshold = achievement.target / 100.0;
        switch (achievement.customData["range"].integer()) {
        case RANGE_AT_MOST: return highestHealth <= threshold;
        case RANGE_AT_LEAST: return lowestHealth >= threshold;
        default: return true;
        }
    });
}

void AchievementRules::achievementEarned(const Product& achievement) {
    const auto isEarned = [&](int id) {
        const Product* member = achievement.group->find(id);
        return member && member->earned;
    };
    // The new achievement must already be marked as earned, or its own collection would not count
    // as complete. An id that its group does not contain keeps the collection open.
    earnWhere(ACHIEVEMENT_CATEGORY_COMPLETE_ACHIEVEMENTS, [&](const Product& collection) {
        const std::vector<int> ids = collection.customData["target"].integers();
        // Looking for the new id first also rules out an empty list, for which all_of would be
        // true.
        return std::find(ids.begin(), ids.end(), achievement.id) != ids.end() &&
               std::all_of(ids.begin(), ids.end(), isEarned);
    });
}

} // namespace app
