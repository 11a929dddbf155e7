#pragma once

#include "platform/data/Record.h"
#include "platform/display/Texture.h"

#include <array>
#include <cstdlib>
#include <map>

namespace platform {
class TextureAtlas;
}

namespace app {

/// What the shaft's walls are made of in one scenario.
struct WallPattern {
    static constexpr std::size_t TILES_PER_ROW = 4;
    using Row = std::array<platform::Texture, TILES_PER_ROW>;

    std::vector<Row> rows; ///< One for each floor, repeating. Never empty.
    platform::Texture filler;

    /// Floors f and -f share a row, and the rows repeat away from floor 0.
    const Row& rowOf(int floor) const {
        return rows[static_cast<std::size_t>(std::abs(floor)) % rows.size()];
    }
};

/// The patterns of the data file "dat13", by scenario id. Throws DataError for one that cannot be drawn.
std::map<int, WallPattern> readWallPatterns(platform::Record config, const platform::TextureAtlas& atlas);

} // namespace app
