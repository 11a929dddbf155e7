#pragma once

#include "platform/core/Singleton.h"
#include "platform/data/Record.h"

#include <map>

namespace app {

struct LevelThumbnail {
    int productId = -1;
    std::string texture;
    std::string titleTextId;
    std::string lockTextId; ///< Empty for none.
};

struct HeroThumbnail {
    int productId = -1;
    double scaleX = 1;
    double scaleY = 1;
    double dx = 0; ///< Mirrored with the figure.
    double dy = 0;
    std::vector<int> queues; ///< The positions in the car that the hero may take.

    bool mayTake(int queueId) const;
    bool fightsAtASide() const;
};

/// The cards of the two selection screens, by thumbnail id, which is also their order in the strips.
class Thumbnails final : public platform::Singleton<Thumbnails> {
public:
    /// Takes the data files "dat16" and "dat17".
    void initData(platform::Record levelCards, platform::Record heroCards);

    const std::map<int, LevelThumbnail>& levels() const { return levels_; }
    const std::map<int, HeroThumbnail>& heroes() const { return heroes_; }

private:
    std::map<int, LevelThumbnail> levels_;
    std::map<int, HeroThumbnail> heroes_;
};

} // namespace app
