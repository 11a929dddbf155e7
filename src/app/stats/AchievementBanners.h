#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace framework {
class Products;
}

namespace app {

/// Announces achievements in a run, each with its medal on a banner that is made in advance.
class AchievementBanners {
public:
    explicit AchievementBanners(const framework::Products& catalogue);

    void announce(int achievementId, std::string_view message) const;

private:
    std::map<int, platform::DisplayObjectPtr> banners_;
};

} // namespace app
