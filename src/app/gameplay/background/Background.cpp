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
constexpr double SEPARATOR_PARKED_Y = 5000;
/// Between these two the separator scrolls with the walls.
constexpr double SEPARATOR_TOP_Y = -1000;
constexpr double SEPARATOR_BOTTOM_Y = 3000;

/// How many floors ahead of those travelled a new scenario begins, so that no wall changes in view.
constexpr int SWITCH_LEAD_UP = 1;
constexpr int SWITCH_LEAD_DOWN = 6;

void show(Image& image, const platform::Texture& texture) {
    if (image.texture() != texture) {
        image.setTexture(texture);
    }
}

} // namespace

void Background::Region::paint(const WallPattern& pattern, int floor) {
    number->setNumber(floor);
    for (const auto& filler : fillers) {
        show(*filler, pattern.filler);
    }
    const WallPattern::Row& row =
        pattern.rows[static_cast<std::size_t>(std::abs(floor)) % pattern.rows.size()];
    double x = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        show(*tiles[i], row[i]);
        tiles[i]->setX(x);
        x += row[i].width();
    }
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
    const double floors = totalTravel_ / REGION_HEIGHT;
    switchIndex_ = std::abs(platform::toInt(floors)) + (totalTravel_ > 0 ? SWITCH_LEAD_UP : SWITCH_LEAD_DOWN);
    if (id != scenarioId_) {
        separator_->setY(id - floors + std::fmod(totalTravel_, REGION_HEIGHT));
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
    if (separator_->y() >= SEPARATOR_TOP_Y && separator_->y() <= SEPARATOR_BOTTOM_Y) {
        separator_->setY(separator_->y() + dy);
    }
}

const WallPattern& Background::patternOf(int scenarioId) const {
    const auto found = patterns_.find(scenarioId);
    return found != patterns_.end() ? found->second : patterns_.at(0);
}

} // namespace app
