/*
 * Keeps one bar per hero and a fixed stock of enemy bars, with separate ones for bosses. An enemy
 * claims a free bar when added, shows it when ready, and gives it back when removed or out of
 * health. follow() then moves the bars, and has to be called again whenever characters or the
 * elevator move. Entries hold plain pointers to characters, so an enemy must be removed before it
 * is destroyed.
 */
#include "app/hud/LifeBars.h"

#include "app/character/Character.h"

namespace app {
namespace {

using platform::Point;

constexpr int ZOMBIE_BAR_COUNT = 10;
constexpr int BOSS_BAR_COUNT = 3;
constexpr double PLAYER_BAR_HEIGHT = 220;
/// A living enemy's bar never looks empty.
constexpr double LEAST_ENEMY_PROGRESS = 0.1;

bool isBoss(const Character& character) {
    return character.behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS;
}

} // namespace

LifeBars::LifeBars() {
    setTouchable(false);
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        playerBars_[lane] = add<GLifeBar>("player_life_bar_background", "player_life_bar_foreground");
        playerBars_[lane]->setName("heroLifeBar" + std::to_string(lane));
    }
    for (int i = 0; i < ZOMBIE_BAR_COUNT; ++i)
        enemyBars_.push_back(
            {add<GLifeBar>("enemy_life_bar_background_0", "enemy_life_bar_foreground_0"), false});
    for (int i = 0; i < BOSS_BAR_COUNT; ++i)
        enemyBars_.push_back(
            {add<GLifeBar>("enemy_life_bar_background_1", "enemy_life_bar_foreground_1"), true});
    // The stock of bars does not grow after this, so pointers handed out by find() stay valid.
    reset();
}

void LifeBars::reset() {
    showPlayerLifeBars(false);
    for (EnemyBar& entry : enemyBars_)
        entry.release();
}

void LifeBars::showPlayerLifeBars(bool show) {
    for (const auto& bar : playerBars_)
        bar->setVisible(show);
}

void LifeBars::enemyAdded(const Character& enemy) {
    // An entry with a null character is free. The bar is claimed here but stays hidden until
    // enemyReady(). Add each enemy once, as a second call would claim a second bar.
    if (EnemyBar* entry = find(nullptr, isBoss(enemy))) {
        entry->character = &enemy;
        entry->bar->setProgress(enemy.healthRatio());
    }
}

void LifeBars::enemyReady(const Character& enemy) {
    if (EnemyBar* entry = barOf(enemy))
        entry->bar->setVisible(true);
}

void LifeBars::enemyHealthChanged(const Character& enemy) {
    // No health gives the bar back, while a sliver is rounded up: a ratio of 0.04 is drawn as 0.1.
    if (enemy.healthRatio() <= 0)
        enemyRemoved(enemy);
    else if (EnemyBar* entry = barOf(enemy))
        entry->bar->setProgress(std::max(enemy.healthRatio(), LEAST_ENEMY_PROGRESS));
}

void LifeBars::enemyRemoved(const Character& enemy) {
    if (EnemyBar* entry = barOf(enemy))
        entry->release();
}

void LifeBars::follow(const platform::DisplayObject& elevator, const PerLane<PositionSlot>& heroSlots) {
    // Takes points from the elevator's coordinates through global ones into this layer's own.
    const platform::Matrix fromElevator = globalTransform().inverted() * elevator.globalTransform();
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        // Only the slot's x counts; y is the elevator's origin, so the heroes' bars do not follow
        // differences in slot height.
        const Point floor = fromElevator.apply(Point{heroSlots[lane].position.x, 0});
        playerBars_[lane]->setPosition(floor.x, floor.y - PLAYER_BAR_HEIGHT);
    }
    for (const EnemyBar& entry : enemyBars_) {
        const Character* enemy = entry.character;
        // Bars that are claimed but still hidden are moved too, and so are in place when they
        // appear.
        if (!enemy || !enemy->lifeBarPosition())
            continue;
        const Point offset = *enemy->lifeBarPosition();
        // A boss that is not ready yet uses the offset unmirrored, without its position slot being
        // read.
        const int facing = entry.forBoss && !enemy->ready() ? 1 : enemy->positionSlot()->orientation;
        const Point feet = fromElevator.apply(enemy->sprite()->position());
        const double margin = entry.bar->width() / 2;
        // Holds the whole bar within the HUD's width: at a width of 640, a bar 60 wide stays
        // between 30 and 610, so 625 becomes 610. If the width is less than the bar's, the left
        // margin wins.
        entry.bar->setPosition(std::max(margin, std::min(feet.x + offset.x * facing, width_ - margin)),
                               feet.y + offset.y);
    }
}

void LifeBars::EnemyBar::release() {
    character = nullptr;
    bar->setVisible(false);
}

LifeBars::EnemyBar* LifeBars::find(const Character* character, bool forBoss) {
    const auto found = std::find_if(enemyBars_.begin(), enemyBars_.end(), [&](const EnemyBar& entry) {
        return entry.character == character && entry.forBoss == forBoss;
    });
    return found == enemyBars_.end() ? nullptr : &*found;
}

LifeBars::EnemyBar* LifeBars::barOf(const Character& enemy) {
    // The kind is part of the search, so an enemy's behavior type must not change while it holds a
    // bar.
    return find(&enemy, isBoss(enemy));
}

const GLifeBar* LifeBars::lifeBarOf(const Character& enemy) const {
    // Searches by character alone, which suffices because only claimed entries can match.
    const auto found = std::find_if(enemyBars_.begin(), enemyBars_.end(),
                                    [&](const EnemyBar& entry) { return entry.character == &enemy; });
    return found == enemyBars_.end() ? nullptr : found->bar.get();
}

} // namespace app
