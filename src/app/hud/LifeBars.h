#pragma once

#include "app/gameplay/Lanes.h"
#include "app/hud/GLifeBar.h"

namespace app {

class Character;

/// The bars over the heroes, and over each enemy from its landing to its death.
class LifeBars final : public platform::Container {
public:
    LifeBars();

    void reset();
    /// Takes the width of the HUD, within which the bars of enemies at its edge are held.
    void adjustContent(double width) { width_ = width; }
    void showPlayerLifeBars(bool show);
    void playerHealthChanged(int queueId, double ratio) { playerBars_.at(queueId)->setProgress(ratio); }

    /// When all bars of its kind are in use, the enemy goes without.
    void enemyAdded(const Character& enemy);
    void enemyReady(const Character& enemy);
    void enemyHealthChanged(const Character& enemy);
    void enemyRemoved(const Character& enemy);

    /// The bar that the enemy holds, or null.
    const GLifeBar* lifeBarOf(const Character& enemy) const;

    /// Puts every bar over its character.
    void follow(const platform::DisplayObject& elevator, const PerLane<PositionSlot>& heroSlots);

private:
    struct EnemyBar {
        std::shared_ptr<GLifeBar> bar;
        bool forBoss = false;
        const Character* character = nullptr;

        void release();
    };

    EnemyBar* find(const Character* character, bool forBoss);
    EnemyBar* barOf(const Character& enemy);

    PerLane<std::shared_ptr<GLifeBar>> playerBars_;
    std::vector<EnemyBar> enemyBars_;
    double width_ = 0;
};

} // namespace app
