#pragma once

#include "app/Constants.h"
#include "app/gameplay/background/GNumber.h"
#include "app/gameplay/background/WallPattern.h"

namespace app {

/// The shaft's walls: an endless strip of numbered floors that scrolls as the car travels.
class Background final : public platform::Container {
public:
    static constexpr int N_REGIONS = 4;
    static constexpr double REGION_WIDTH = 512;
    static constexpr double REGION_HEIGHT = FLOOR_HEIGHT;

    /// `config` is the data file "dat13", and `atlas` holds the textures that it names.
    void init(platform::Record config, const platform::TextureAtlas& atlas, const platform::Locale& locale);
    /// Stacks the regions from the top.
    void adjustContent();
    /// Back to no travel. Set a scenario before the next `update`.
    void reset();

    /// Parks the separator out of sight.
    void setDirection(int direction);
    /// All floors take this scenario's walls at the next `update`. One without walls shows those of scenario
    /// 0.
    void setScenario(int id);
    /// Only floors that are yet to come into view take this scenario's walls.
    void setNewScenario(int id);
    /// Scrolls the walls down by `dy` pixels.
    void update(double dy);

    /// The floor that a region shows; region 0 is the topmost, and region 2 covers the centre of the screen.
    int floorOf(std::size_t region) const { return regions_.at(region).number->number(); }

    double width() const override { return REGION_WIDTH; }
    double height() const override { return N_REGIONS * REGION_HEIGHT; }

private:
    /// One floor: two fillers above a band of tiles, and its number.
    struct Region {
        std::shared_ptr<platform::Container> panel;
        std::array<std::shared_ptr<platform::Image>, 2> fillers;
        std::array<std::shared_ptr<platform::Image>, WallPattern::TILES_PER_ROW> tiles;
        std::shared_ptr<GNumber> number;
        /// The row that the tiles show: they are laid out again only when it changes.
        const WallPattern::Row* shownRow = nullptr;

        void paint(const WallPattern& pattern, int floor);
        void layTiles(const WallPattern::Row& row);
    };

    Region makeRegion(const platform::TextureAtlas& atlas, const platform::Locale& locale);
    const WallPattern& patternOf(int scenarioId) const;
    bool separatorFollowsTheWalls() const;

    std::map<int, WallPattern> patterns_;
    std::array<Region, N_REGIONS> regions_;
    std::shared_ptr<platform::Image> separator_;

    double totalTravel_ = 0;
    int scenarioId_ = -1;
    /// Floors at least this far from floor 0 show the new pattern.
    int switchIndex_ = -1;
    const WallPattern* oldPattern_ = nullptr;
    const WallPattern* newPattern_ = nullptr;
};

} // namespace app
