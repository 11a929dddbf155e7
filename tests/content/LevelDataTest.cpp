/*
 * Checks the levels, their waves, the consumables and the wall patterns of a booted game against
 * what a run takes for granted. The fixture boots the game and reads the wall patterns once per
 * test; the wave checks use them to see that each scenario has a wall, and the last test measures
 * their tiles.
 */
#include "app/gameplay/background/Background.h"
#include "content/PackedContent.h"
#include "framework/core/AssetManager.h"
#include "support/RunTest.h"

namespace app {
namespace {

/// The limits that a run relies on and does not check.
class LevelData : public RunTest {
protected:
    LevelData() {
        // The boot has to come first, because reading the patterns needs the atlas that it makes
        // available.
        boot();
        walls = readWallPatterns(PackedContent().documents("library_data").at("dat13.dat"),
                                 framework::atlas(ATLAS_2));
    }

    void checkWave(const WaveData& wave, bool final) const {
        // The sum over all lanes of how many enemies may be there at once.
        int places = 0;
        for (const int most : wave.maxEnemies) {
            EXPECT_LE(most, static_cast<int>(Lanes::SLOTS_PER_LANE));
            places += most;
        }
        EXPECT_LE(wave.minEnemyDelay, wave.maxEnemyDelay);
        EXPECT_FALSE(wave.scenarioProbabilities.empty());
        for (const auto& [scenario, weight] : wave.scenarioProbabilities) {
            EXPECT_TRUE(walls.contains(scenario));
            // In a final wave the bosses must leave a place free: with 4 places, 3 bosses pass and
            // 4 fail. In other waves it is enough that there is a place at all.
            int bosses = 0;
            for (const auto& [id, quantity] : wave.enemies.at(scenario)) {
                const auto& definition = levels().charactersData().at(id);
                // A failure here leaves checkWave only, so the remaining waves are still checked.
                ASSERT_TRUE(definition && definition->behaviorType != BEHAVIOR_TYPE_PLAYER) << id;
                bosses += definition->behaviorType == BEHAVIOR_TYPE_ENEMY_BOSS ? quantity : 0;
            }
            // The bodies of the final wave's bosses keep their places.
            EXPECT_LT(final ? bosses : 0, places);
        }
    }

    std::map<int, WallPattern> walls;
};

TEST_F(LevelData, EveryWaveCanBePlayedToItsEnd) {
    ASSERT_EQ(levels().levels().size(), 7u);
    for (const auto& level : levels().levels()) {
        SCOPED_TRACE("level " + std::to_string(level->id()));
        const std::vector<WaveData>& waves = level->wavesData();
        EXPECT_EQ(std::abs(level->direction()), 1);
        EXPECT_FALSE(level->music().empty());
        EXPECT_LT(level->endlessWaveRepeatIndex(), std::ssize(waves));
        // The start-aheads are not tied to a level, so the wave that each leads to has to exist in
        // every level.
        for (const StartAhead& ahead : gameplay().startAheads()) {
            EXPECT_LT(ahead.wave, std::ssize(waves));
        }
        for (const WaveData& wave : waves) {
            SCOPED_TRACE("wave " + std::to_string(wave.id));
            // The id must be the wave's position in the list. Taking the difference of addresses
            // works because the loop uses references and not copies.
            EXPECT_EQ(wave.id, &wave - waves.data());
            checkWave(wave, !level->endless() && &wave == &waves.back());
            // A wave may keep the scenario of the one before it.
            for (const auto& [scenario, weight] : waves.front().scenarioProbabilities) {
                // A scenario drawn in the first wave can be kept from wave to wave up to the last,
                // so every wave needs enemies for each scenario of the first.
                EXPECT_TRUE(wave.enemies.contains(scenario));
            }
        }
    }
}

TEST_F(LevelData, ConsumablesAreListedInTheOrderOfTheirIds) {
    const auto expectInOrder = [](const auto& kinds) {
        ASSERT_FALSE(kinds.empty());
        for (const auto& kind : kinds) {
            // The id has to equal the index, so the first entry has id 0 and there are no gaps.
            EXPECT_EQ(kind.id, &kind - kinds.data());
        }
    };
    expectInOrder(gameplay().startAheads());
    expectInOrder(gameplay().rezkits());
}

TEST_F(LevelData, EveryWallPatternFillsAFloorExactly) {
    for (const auto& [scenario, pattern] : walls) {
        SCOPED_TRACE("scenario " + std::to_string(scenario));
        EXPECT_EQ(pattern.filler.width(), Background::REGION_WIDTH);
        // The filler is a quarter of the region high and each tile of a row half of it, both
        // measured against the same region.
        EXPECT_EQ(pattern.filler.height(), Background::REGION_HEIGHT / 4);
        for (const WallPattern::Row& row : pattern.rows) {
            double width = 0;
            for (const platform::Texture& tile : row) {
                EXPECT_EQ(tile.height(), Background::REGION_HEIGHT / 2);
                width += tile.width();
            }
            // The tiles of a row lie side by side, so their widths have to add up to the region's
            // exactly; a smaller sum would leave a gap and a larger one would stick out.
            EXPECT_EQ(width, Background::REGION_WIDTH);
        }
    }
}

} // namespace
} // namespace app
