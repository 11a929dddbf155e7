#include "app/gameplay/background/Background.h"

#include "platform/core/Numbers.h"
#include "platform/display/TextureAtlas.h"

#include <utility>

namespace app {

using platform::Image;

namespace {

constexpr double FILLER_HEIGHT = 172;
constexpr platform::Point NUMBER_OFFSET{390, 384};

constexpr double SEPARATOR_PIVOT = 0.7;
/// Far enough off to stay out of the view and out of the band in which the separator follows the walls.
constexpr double SEPARATOR_PARKED_Y = 5000;
/// The separator follows the walls only while it lies between these two: in view, or about to come into it.
constexpr double SEPARATOR_TOP_Y = -1000;
constexpr double SEPARATOR_BOTTOM_Y = 3000;

/// How many floors past those travelled a new scenario's walls begin, so that no wall in view changes.
/// Climbing, that is the topmost region, above the view; descending, three floors below the lowest region.
constexpr int SWITCH_LEAD_UP = 1;
constexpr int SWITCH_LEAD_DOWN = 6;

void show(Image& image, const platform::Texture& texture) {
    if (image.texture() != texture) {
        image.setTexture(texture);
    }
}

/// The first floor, counted away from floor 0, that shows the walls of a scenario that comes now.
int firstFloorOfNewWalls(double totalTravel) {
    const int floorsTravelled = std::abs(platform::toInt(totalTravel / Background::REGION_HEIGHT));
    return floorsTravelled + (totalTravel > 0 ? SWITCH_LEAD_UP : SWITCH_LEAD_DOWN);
}

/// Where the separator goes when a scenario comes. The travel's remainder within a floor puts it on a seam
/// between two regions, out of sight, where the new walls will scroll in: below the topmost region while
/// climbing, at its top while descending. It is then nudged by a few pixels, the scenario's id less the
/// floors travelled; the nudge is part of how the shaft has always looked, and is kept.
double separatorYFor(int scenarioId, double totalTravel) {
    const double nudge = scenarioId - totalTravel / Background::REGION_HEIGHT;
    return nudge + std::fmod(totalTravel, Background::REGION_HEIGHT);
}

} // namespace

void Background::Region::paint(const WallPattern& pattern, int floor) {
    number->setNumber(floor);
    for (const auto& filler : fillers) {
        show(*filler, pattern.filler);
    }
    const WallPattern::Row& row = pattern.rowOf(floor);
    if (&row != shownRow) {
        layTiles(row);
    }
}

/// Side by side from the left edge, each as wide as its texture.
void Background::Region::layTiles(const WallPattern::Row& row) {
    double x = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        show(*tiles[i], row[i]);
        tiles[i]->setX(x);
        x += row[i].width();
    }
    shownRow = &row;
}

void Background::init(platform::Record config, const platform::TextureAtlas& atlas,
                      const platform::Locale& locale) {
    patterns_ = readWallPatterns(config, atlas);
    for (Region& region : regions_) {
        region = makeRegion(atlas, locale);
    }
    separator_ = add<Image>(atlas.getTexture("set_separator"));
    separator_->setPivot(0, separator_->height() * SEPARATOR_PIVOT);
    reset();
}

Background::Region Background::makeRegion(const platform::TextureAtlas& atlas,
                                          const platform::Locale& locale) {
    Region region;
    region.panel = add<Container>();
    double y = 0;
    for (auto& filler : region.fillers) {
        filler = region.panel->add<Image>();
        filler->setY(y);
        y += FILLER_HEIGHT;
    }
    for (auto& tile : region.tiles) {
        tile = region.panel->add<Image>();
        tile->setY(y);
    }
    region.number = region.panel->add<GNumber>(atlas, "number_digits_0_", locale);
    region.number->setPosition(NUMBER_OFFSET);
    region.paint(patternOf(0), 0);
    return region;
}

void Background::adjustContent() {
    for (int i = 0; i < N_REGIONS; ++i) {
        regions_[i].panel->setY(i * REGION_HEIGHT);
    }
}

void Background::reset() {
    adjustContent();
    totalTravel_ = 0;
    separator_->setY(-SEPARATOR_PARKED_Y);
    scenarioId_ = -1;
    switchIndex_ = -1;
    oldPattern_ = newPattern_ = &patternOf(0);
}

void Background::setDirection(int direction) {
    separator_->setY(direction < 0 ? -SEPARATOR_PARKED_Y : SEPARATOR_PARKED_Y);
}

void Background::setScenario(int id) {
    oldPattern_ = newPattern_ = &patternOf(id);
    switchIndex_ = -1;
    scenarioId_ = id;
}

void Background::setNewScenario(int id) {
    oldPattern_ = std::exchange(newPattern_, &patternOf(id));
    switchIndex_ = firstFloorOfNewWalls(totalTravel_);
    if (id != scenarioId_) {
        separator_->setY(separatorYFor(id, totalTravel_));
        scenarioId_ = id;
    }
}

void Background::update(double dy) {
    totalTravel_ += dy;
    const int topFloor = platform::toInt(std::ceil(totalTravel_ / REGION_HEIGHT));
    for (int i = 0; i < N_REGIONS; ++i) {
        const int floor = topFloor - i;
        regions_[i].panel->setY(totalTravel_ - floor * REGION_HEIGHT);
        regions_[i].paint(std::abs(floor) >= switchIndex_ ? *newPattern_ : *oldPattern_, floor);
    }
    if (separatorFollowsTheWalls()) {
        separator_->setY(separator_->y() + dy);
    }
}

/// Parked far off, the separator stays put until a new scenario places it on a seam; it then scrolls with
/// the walls until it has left the view well behind.
bool Background::separatorFollowsTheWalls() const {
    return separator_->y() >= SEPARATOR_TOP_Y && separator_->y() <= SEPARATOR_BOTTOM_Y;
}

const WallPattern& Background::patternOf(int scenarioId) const {
    const auto found = patterns_.find(scenarioId);
    return found != patterns_.end() ? found->second : patterns_.at(0);
}

} // namespace app
