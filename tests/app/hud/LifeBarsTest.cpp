/*
 * Checks where the life bars of enemies stand, when they show and how a limited stock of them is
 * shared out. Enemies are taken from the run's pools and posed by hand, then announced to the bars
 * as added, ready or removed, as each test needs. Places and visibility are read after a call to
 * follow, which brings the bars up to date with the enemies.
 */
#include "app/hud/LifeBars.h"
#include "support/FightTest.h"

namespace app {
namespace {

constexpr double HUD_WIDTH = 640;
constexpr platform::Point FEET{320, 500};

/// The bars on their own, in a HUD and a car that stand at the origin, for enemies taken from the run's
/// pools.
class LifeBarsTest : public FightTest {
protected:
    // The fight comes first, because the pools and the player's slots belong to its run.
    LifeBarsTest() {
        enterFight();
        bars_ = std::make_shared<LifeBars>();
        bars_->adjustContent(HUD_WIDTH);
    }

    // The enemies go back to the run's pools here, while the slots they point to still exist:
    // members are destroyed only after this body.
    ~LifeBarsTest() override {
        for (Character* enemy : taken_)
            gameplay().characterPools().giveBack(*enemy);
    }

    /// One that stands on a slot facing that way, with a life-bar anchor, not yet landed.
    Character& takeEnemy(BehaviorType kind, int orientation) {
        for (const auto& data : levels().charactersData()) {
            if (!data || data->behaviorType != kind)
                continue;
            // A pool with nobody left gives null, and the search goes on with the next character
            // of the same kind.
            if (Character* enemy = gameplay().characterPools().take(data->id)) {
                taken_.push_back(enemy);
                // Each slot is allocated on its own, so the pointer that the enemy keeps stays
                // valid when the vector grows.
                slots_.push_back(std::make_unique<PositionSlot>(PositionSlot{.orientation = orientation}));
                enemy->reset();
                enemy->setPositionSlot(slots_.back().get());
                enemy->sprite()->stop();
                enemy->triggerAnimation(ANIM_TRIGGER_IDLE_STAND);
                enemy->sprite()->setPosition(FEET);
                return *enemy;
            }
        }
        throw std::runtime_error("the level has no such enemy in its pools");
    }

    // Throws when there is no bar, so that a test fails instead of following a null pointer.
    const GLifeBar& barOf(const Character& enemy) const {
        const GLifeBar* bar = bars_->lifeBarOf(enemy);
        if (!bar)
            throw std::runtime_error("the enemy has no bar");
        return *bar;
    }

    void follow() { bars_->follow(*elevator_, gameplay().playerPositionSlots()); }

    std::shared_ptr<LifeBars> bars_;
    std::shared_ptr<platform::Container> elevator_ = std::make_shared<platform::Container>();
    std::vector<Character*> taken_;
    std::vector<std::unique_ptr<PositionSlot>> slots_;
};

TEST_F(LifeBarsTest, AnEnemysBarIsHiddenInTheAirAndStandsAtItsAnchorFacingAsItLanded) {
    struct Case {
        BehaviorType kind;
        int orientation;
        bool landed;
        int offsetSign; ///< How the anchor's x is turned.
    };
    // A zombie's anchor turns with it even in the air, while a boss that faces -1 keeps it as
    // drawn until it lands.
    const Case cases[] = {
        {BEHAVIOR_TYPE_ENEMY_NORMAL, -1, false, -1}, {BEHAVIOR_TYPE_ENEMY_NORMAL, -1, true, -1},
        {BEHAVIOR_TYPE_ENEMY_BOSS, -1, false, 1},    {BEHAVIOR_TYPE_ENEMY_BOSS, -1, true, -1},
        {BEHAVIOR_TYPE_ENEMY_BOSS, 1, true, 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.kind == BEHAVIOR_TYPE_ENEMY_BOSS ? "a boss" : "a zombie") +
                                 (c.landed ? " that has landed" : " in the air") + " facing " +
                                 std::to_string(c.orientation);
        Character& enemy = takeEnemy(c.kind, c.orientation);
        ASSERT_TRUE(enemy.lifeBarPosition()) << what << " has a life-bar anchor";
        const platform::Point anchor = *enemy.lifeBarPosition();
        // With an anchor at x 0, turned and unturned places would be the same and the case would
        // prove nothing.
        ASSERT_NE(anchor.x, 0) << what;

        bars_->enemyAdded(enemy);
        follow();
        EXPECT_FALSE(barOf(enemy).visible()) << "the bar of " << what << " is hidden until it lands";
        if (c.landed) {
            enemy.setReady(true);
            bars_->enemyReady(enemy);
            follow();
            EXPECT_TRUE(barOf(enemy).visible()) << "the bar of " << what << " shows";
        }
        // An anchor at x 10, for example, puts the bar at 310 when turned and at 330 as drawn.
        EXPECT_NEAR(barOf(enemy).x(), FEET.x + c.offsetSign * anchor.x, 1e-9)
            << "the bar of " << what << " stands at its anchor, "
            << (c.offsetSign < 0 ? "turned with the enemy" : "as drawn");
        EXPECT_NEAR(barOf(enemy).y(), FEET.y + anchor.y, 1e-9) << what;
        bars_->enemyRemoved(enemy);
        EXPECT_EQ(bars_->lifeBarOf(enemy), nullptr) << "a removed enemy gives its bar back";
    }
}

TEST_F(LifeBarsTest, TenZombiesHoldBarsAndTheEleventhWaitsForOneToComeBack) {
    std::vector<Character*> zombies;
    for (int i = 0; i < 11; ++i) {
        zombies.push_back(&takeEnemy(BEHAVIOR_TYPE_ENEMY_NORMAL, 1));
        bars_->enemyAdded(*zombies.back());
    }
    Character& boss = takeEnemy(BEHAVIOR_TYPE_ENEMY_BOSS, 1);
    bars_->enemyAdded(boss);
    EXPECT_NE(bars_->lifeBarOf(*zombies[9]), nullptr) << "the tenth zombie has a bar";
    EXPECT_EQ(bars_->lifeBarOf(*zombies[10]), nullptr) << "the eleventh zombie has none";
    EXPECT_NE(bars_->lifeBarOf(boss), nullptr) << "bosses have bars of their own";

    // Only one bar is free now. That the newcomer gets it shows that it goes to the next enemy
    // added, not to the eleventh zombie, which was added while none was free.
    bars_->enemyRemoved(*zombies[3]);
    Character& next = takeEnemy(BEHAVIOR_TYPE_ENEMY_NORMAL, 1);
    bars_->enemyAdded(next);
    EXPECT_NE(bars_->lifeBarOf(next), nullptr) << "the next zombie gets the bar that came back";
}

} // namespace
} // namespace app
