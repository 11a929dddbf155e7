/*
 * Builds the statistics tab as a flat list of headings and rows, already translated and formatted,
 * for a layout to draw in the same order. Figures come from the career, from its levels merged
 * into one LevelStats, and from counts taken over the shop's products, the game's levels and the
 * achievements. Nothing is kept between calls, so a report shows the moment it was made and has to
 * be built again after the figures change.
 */
#include "app/stats/StatsReport.h"

#include "app/Constants.h"
#include "app/level/LevelManager.h"
#include "app/stats/Career.h"
#include "app/store/StoreManager.h"
#include "framework/BuildConfig.h"
#include "framework/construct/stats/Achievements.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"

namespace app {

using framework::formatInt;
using framework::getText;
using Kind = StatsLine::Kind;

namespace {

StatsLine row(std::string_view labelId, std::string value) {
    return {Kind::ROW, getText(labelId), std::move(value)};
}

std::string floors(double pixels) {
    return formatInt(platform::toInt(pixels / FLOOR_HEIGHT));
}

// formatTime is given milliseconds, while the career counts seconds: 90 seconds go in as 90000.
std::string duration(double seconds) {
    return framework::formatTime(seconds * 1000);
}

std::string share(int count, int total) {
    return platform::format("%s / %s", count, total);
}

// Both numbers cover one product type only, so the total follows the catalogue without a constant
// to maintain.
std::string ownedProducts(int type) {
    int owned = 0;
    int total = 0;
    for (const framework::Product& product : StoreManager::instance().products()) {
        if (product.type == type) {
            owned += product.owned;
            ++total;
        }
    }
    return share(owned, total);
}

std::string completedLevels() {
    int completed = 0;
    int total = 0;
    for (const auto& level : LevelManager::instance().levels()) {
        // Empty slots are passed over, and endless levels count in neither number. With three
        // ordinary levels, one of them completed, and one endless level, the row reads "1 / 3".
        if (level && !level->endless()) {
            completed += level->completed();
            ++total;
        }
    }
    return share(completed, total);
}

void appendLevels(std::vector<StatsLine>& lines, const Career& career) {
    lines.push_back({Kind::HEADING, getText("stats.t1101")});
    for (const auto& [id, level] : career.levels) {
        // The subheading takes its title from the level's product, so a level without one gets no
        // block.
        if (const framework::Product* product = LevelManager::instance().level(id)->product()) {
            lines.insert(lines.end(), {
                                          {Kind::SUBHEADING, product->title()},
                                          row("stats.t0069", floors(level.MAX_distance)),
                                          row("stats.t0084", duration(level.MAX_time)),
                                          row("stats.t0086", formatInt(level.ACC_runs)),
                                      });
        }
    }
}

} // namespace

std::vector<StatsLine> reportStats(const Career& career, const framework::Achievements& achievements) {
    const bool withLevels = !framework::build().isBrowser();
    // Distance, time and currency come from this merged record, but runs, kills and deaths further
    // down are read from the career's own counters.
    const LevelStats all = career.overAllLevels();
    std::vector<StatsLine> lines{
        {Kind::HEADING, getText("stats.t1100")},
        {Kind::SUBHEADING, getText("stats.t0067")},
        row("stats.t0068", floors(all.ACC_distance)),
        row("stats.t0069", floors(all.MAX_distance)),
        row("stats.t0083", duration(all.ACC_time)),
        row("stats.t0084", duration(all.MAX_time)),
        {Kind::SUBHEADING, getText("stats.t0070")},
        row("stats.t0073", formatInt(all.MAX_standardCurrency)),
        row("stats.t0075", formatInt(all.ACC_standardCurrency)),
        {Kind::SUBHEADING, getText("stats.t0085")},
        row("stats.t0086", formatInt(career.runs)),
        row("stats.t1200", formatInt(career.enemyKills)),
        row("stats.t0088", formatInt(career.deaths)),
        row("stats.t0090", ownedProducts(ITEM_TYPE_CHARACTER)),
    };
    // Level rows are added in two places, because the achievements row has to stand between these
    // totals and the blocks for single levels.
    if (withLevels) {
        lines.push_back(row("stats.t0093", ownedProducts(ITEM_TYPE_LEVEL)));
        lines.push_back(row("stats.t0094", completedLevels()));
    }
    lines.push_back(row("stats.t0089", share(achievements.earnedCount(), achievements.totalCount())));
    if (withLevels) {
        appendLevels(lines, career);
    }
    return lines;
}

} // namespace app
