/*
 * Collects what happens in play into three sets of figures, for the run, the chosen level and the
 * career, and puts them to the achievement rules. Callers report distance, coins, time and kills
 * directly, while deaths, completed levels and upgrades arrive as events that init subscribes to.
 * Counters are updated before their rule is tested, so that the test sees the new figure. Frequent
 * tests are spaced out and then repeated at the end of a level. Earned achievements come back
 * through earnAchievement, which announces them and checks the collections.
 */
#include "app/stats/GameStatsManager.h"

#include "app/character/Character.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/gameplay/PositionUpdateData.h"
#include "app/hud/HUDManager.h"
#include "app/level/LevelManager.h"
#include "app/stats/AchievementBanners.h"
#include "app/stats/StatsPanel.h"
#include "app/store/StoreManager.h"
#include "framework/construct/stats/LeaderboardFlow.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace app {

using framework::Product;
using platform::toInt;

namespace {

// The least seconds between two tests of one kind.
constexpr double DISTANCE_ACHIEVEMENT_VERIFICATION_INTERVAL = 2;
constexpr double TIME_ACHIEVEMENT_VERIFICATION_INTERVAL = 2;

// The time is stored only when a turn is granted, so refused calls do not postpone the next one.
// After a test at 10 with an interval of 2, a call at 11.9 is refused and one at 12 is granted.
bool takeTurn(double& lastTest, double interval) {
    const double now = Game::instance().time().time();
    if (now - lastTest < interval) {
        return false;
    }
    lastTest = now;
    return true;
}

// Stops at the largest int instead of overflowing, which matters for counters that are saved and
// keep growing.
void increment(int& counter) {
    counter = platform::saturatingAdd(counter, 1);
}

int chosenLevelId() {
    return Game::instance().chosenLevelId();
}

// Kill streaks are timed by the gameplay clock, whereas takeTurn uses the game's own.
double runClock() {
    return GameplayManager::instance().time().time();
}

// Counts completed floors: if a floor were 100 pixels high, a best distance of 1250 would be
// submitted as 12.
framework::ScoreSubmission bestDistance(const LevelStats& level) {
    return {.value = std::floor(level.MAX_distance / FLOOR_HEIGHT),
            .category = std::string(GAME_CENTER_LEADERBOARD_CATEGORY_DISTANCE_ENDLESS)};
}

void replaceFirst(std::string& text, std::string_view marker, std::string_view replacement) {
    if (const auto at = text.find(marker); at != std::string::npos) {
        text.replace(at, marker.size(), replacement);
    }
}

} // namespace

// Both are defined here, where AchievementBanners is a complete type, as the owning pointer to it
// requires.
GameStatsManager::GameStatsManager() = default;
GameStatsManager::~GameStatsManager() = default;

void GameStatsManager::init(platform::Record config) {
    // The ids go in before any save is read, since Career::read skips levels that it does not find
    // in the map. Gaps in the level list are passed over.
    for (const auto& level : LevelManager::instance().levels()) {
        if (level) {
            career_.levels[level->id()] = {};
        }
    }
    Stats::init(config);
    // This needs the catalogue of achievements, so it follows the base class's init.
    banners_ = std::make_unique<AchievementBanners>(achievements().products());
    HUDManager::instance().setStandardCurrency(0);

    StoreManager& store = StoreManager::instance();
    subscriptions_.add(store, framework::EVENT_PRODUCT_ACTIVATED,
                       [this](const Product& product) { onProductActivated(product); });
    subscriptions_.add(store, framework::EVENT_PRODUCT_DEACTIVATED,
                       [this](const Product& product) { onProductDeactivated(product); });
    subscriptions_.add(GameplayManager::instance(), EVENT_PLAYER_DIED, [this] { playerDied(); });
    subscriptions_.add(LevelManager::instance(), EVENT_LEVEL_COMPLETE,
                       [this] { rules_.levelCompleted(chosenLevelId()); });
}

void GameStatsManager::reset() {
    Stats::reset();
    // Clears the run along with the times of its last tests and its kill streak. The career and
    // the count of runs in this session remain.
    run_ = {};
}

void GameStatsManager::runStarted() {
    increment(career_.runs);
    increment(chosenLevel().ACC_runs);
    increment(sessionRuns_);
}

void GameStatsManager::elevatorPositionChanged(const PositionUpdateData& data) {
    // The bonus is applied once, before the figure is shared out: 50 pixels at a bonus of 1.5 add
    // 75 to the run, the career and the level alike, and achievements count the raised distance.
    const double distance = data.dy * career_.runDistanceBonus;
    run_.distance += distance;
    career_.distance += distance;
    chosenLevel().ACC_distance += distance;
    if (takeTurn(run_.lastDistanceTest, DISTANCE_ACHIEVEMENT_VERIFICATION_INTERVAL)) {
        testDistance();
    }
}

void GameStatsManager::addStandardCurrency(int value) {
    // The gain may be fractional, as when 5 coins at 1.5 give 7.5, so it is added as a double and
    // the sum is converted back for the whole-number counters.
    const double gain = value * career_.runStandardCurrencyBonus;
    run_.standardCurrency = toInt(run_.standardCurrency + gain);
    HUDManager::instance().setStandardCurrency(run_.standardCurrency);

    LevelStats& level = chosenLevel();
    level.ACC_standardCurrency = toInt(level.ACC_standardCurrency + gain);
    level.MAX_standardCurrency = std::max(level.MAX_standardCurrency, run_.standardCurrency);

    rules_.reach(ACHIEVEMENT_CATEGORY_CATCH_N_COINS_RUN, run_.standardCurrency);
    // The career has no coin counter of its own. Its total is summed over the levels, so the
    // level's figure above must be updated first.
    rules_.reach(ACHIEVEMENT_CATEGORY_CATCH_N_COINS_ALL_TIME, career_.overAllLevels().ACC_standardCurrency);
}

void GameStatsManager::enemyKilled(const Character& enemy) {
    increment(career_.enemyKills);
    if (enemy.behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS) {
        testBossKill();
    }
    rules_.reach(ACHIEVEMENT_CATEGORY_KILL_N_ENEMIES, career_.enemyKills);
    // The kill merely joins the streak here. Its achievements are tested in update(), once the
    // streak has closed.
    run_.streak.addKill(runClock());
}

void GameStatsManager::addTime(double seconds) {
    run_.time += seconds;
    LevelStats& level = chosenLevel();
    level.ACC_time += seconds;
    // The best time follows the run as it goes on, so it is current even if the run does not end
    // in a death.
    level.MAX_time = std::max(level.MAX_time, run_.time);
    if (takeTurn(run_.lastTimeTest, TIME_ACHIEVEMENT_VERIFICATION_INTERVAL)) {
        testTime();
    }
}

void GameStatsManager::update() {
    // A count comes back only when a streak has ended, so most calls have nothing to test.
    if (const std::optional<int> kills = run_.streak.close(runClock())) {
        rules_.reach(ACHIEVEMENT_CATEGORY_KILL_ENEMIES_IN_TIME, *kills);
    }
}

// Tests without waiting for a turn, because up to two seconds of progress may have gone untested
// since the last one.
void GameStatsManager::checkLevelEndAchievements() {
    testTime();
    testDistance();
    leaderboard().submitQuietly(bestDistance(chosenLevel()));
}

void GameStatsManager::earnAchievement(Product& achievement, std::string_view message) {
    // The base class goes first, because the check for collections at the end relies on this
    // achievement being marked as earned.
    Stats::earnAchievement(achievement, message);
    // Upgrades are bought in the shop, where there is no HUD to show a message.
    if (achievement.category != ACHIEVEMENT_CATEGORY_PURCHASE_N_POWER_UP_UPGRADES) {
        banners_->announce(achievement.id, message);
    }
    rules_.achievementEarned(achievement);
}

void GameStatsManager::openLeaderboards() {
    // Opens with the best distance of the chosen level, not with that of the run just played.
    leaderboard().open(bestDistance(chosenLevel()));
}

std::shared_ptr<platform::Container> GameStatsManager::getContent(std::string_view id) {
    return id == "STATS" ? layoutStats(reportStats(career_, achievements())) : nullptr;
}

void GameStatsManager::processProductView(framework::ProductView& view) {
    Stats::processProductView(view);
    if (view.product->category == ACHIEVEMENT_CATEGORY_KILL_ENEMIES_IN_TIME) {
        // The time limit is filled into the text for both states, before and after earning. A text
        // without the marker stays as it is.
        for (std::string* text : {&view.descriptionText, &view.actionedText}) {
            replaceFirst(*text, "%time%", view.product->customData["time"].text());
        }
    }
}

void GameStatsManager::readSave(platform::Record save) {
    Stats::readSave(save);
    career_.read(save["stats"]);
}

void GameStatsManager::writeSave(platform::Json& save) const {
    Stats::writeSave(save);
    career_.write(save["stats"]);
}

void GameStatsManager::erase() {
    Stats::erase();
    career_.erase();
}

bool GameStatsManager::isRepeatable(int category) const {
    // This has to name the same category that AchievementRules::earnWhere lets through again after
    // it was earned.
    return category == ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL;
}

// Throws if the chosen id was not among the levels that init entered.
LevelStats& GameStatsManager::chosenLevel() {
    return career_.levels.at(chosenLevelId());
}

// Targets are in floors. Those for a single run count on their own level only, while the career's
// distance counts wherever it was covered.
void GameStatsManager::testDistance() {
    rules_.reachOnLevel(ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_RUN, run_.distance / FLOOR_HEIGHT,
                        chosenLevelId());
    rules_.reach(ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_ALL_TIME, career_.distance / FLOOR_HEIGHT);
}

void GameStatsManager::testTime() {
    rules_.reachOnLevel(ACHIEVEMENT_CATEGORY_STAY_ALIVE_FOR_N_MINUTES, run_.time, chosenLevelId());
}

void GameStatsManager::testBossKill() {
    // There must be at least one hero, since both results are dereferenced. With a single hero,
    // weakest and strongest are the same.
    const auto& heroes = GameplayManager::instance().playerCharacters();
    const auto [weakest, strongest] =
        std::minmax_element(heroes.begin(), heroes.end(), [](const Character* a, const Character* b) {
            return a->healthRatio() < b->healthRatio();
        });
    rules_.bossKilled((*weakest)->healthRatio(), (*strongest)->healthRatio());
}

void GameStatsManager::playerDied() {
    LevelStats& level = chosenLevel();
    increment(career_.deaths);
    increment(level.ACC_deaths);
    // The best distance is settled at death, when the run's distance is final, unlike the best
    // time and coins, which are raised along the way.
    level.MAX_distance = std::max(level.MAX_distance, run_.distance);
    rules_.reach(ACHIEVEMENT_CATEGORY_DIE_N_TIMES, career_.deaths);
}

void GameStatsManager::onProductActivated(const Product& product) {
    if (product.type == ITEM_TYPE_POWER_UP_UPGRADE) {
        increment(career_.upgrades);
        rules_.reach(ACHIEVEMENT_CATEGORY_PURCHASE_N_POWER_UP_UPGRADES, career_.upgrades);
    }
}

void GameStatsManager::onProductDeactivated(const Product& product) {
    if (product.type == ITEM_TYPE_POWER_UP_UPGRADE) {
        // The counter is lowered before the rule looks at it: going from 5 upgrades to 4 takes
        // back an achievement with target 5 and keeps one with target 4. It does not fall below
        // zero.
        career_.upgrades = std::max(career_.upgrades - 1, 0);
        rules_.fallBackTo(ACHIEVEMENT_CATEGORY_PURCHASE_N_POWER_UP_UPGRADES, career_.upgrades);
    }
}

} // namespace app
