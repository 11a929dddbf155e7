/*
 * Builds a banner for each achievement in the catalogue up front and hands the finished one to
 * FeedbackSystem when it is announced. The map is filled in the constructor alone, so the
 * catalogue has to be loaded by then.
 */
#include "app/stats/AchievementBanners.h"

#include "app/Constants.h"
#include "app/hud/FeedbackSystem.h"
#include "framework/construct/products/Products.h"
#include "framework/core/AssetManager.h"
#include "platform/display/Image.h"

namespace app {

namespace {

constexpr double MEDAL_SHIFT_X = 15;
constexpr double BANNER_SCALE = 0.8;
constexpr double SHOWING_SECONDS = 5;

platform::DisplayObjectPtr makeBanner(std::string_view medalTexture) {
    const auto cloth =
        std::make_shared<platform::Image>(framework::texture(ATLAS_1, "ingame_achievement_icon_background"));
    const auto medal = std::make_shared<platform::Image>(framework::texture(ATLAS_1, medalTexture));
    // The shift is in the cloth's own pixels, before the banner is scaled: a medal 60 wide on a
    // cloth 100 wide lies at 20 + 15 = 35, and the shift of 15 shows as 12.
    medal->setPosition((cloth->width() - medal->width()) / 2 + MEDAL_SHIFT_X,
                       (cloth->height() - medal->height()) / 2);

    auto banner = std::make_shared<platform::Container>();
    banner->addChild(cloth);
    banner->addChild(medal);
    banner->setScale(BANNER_SCALE);
    banner->setTouchable(false);
    return banner;
}

} // namespace

AchievementBanners::AchievementBanners(const framework::Products& catalogue) {
    for (const framework::Product& product : catalogue) {
        if (product.type == ITEM_TYPE_ACHIEVEMENT) {
            banners_[product.id] = makeBanner(product.view->iconTexture);
        }
    }
}

void AchievementBanners::announce(int achievementId, std::string_view message) const {
    // An id that was no achievement in the catalogue makes at() throw.
    FeedbackSystem::instance().addMessage(message, banners_.at(achievementId),
                                          FeedbackSystem::MESSAGE_PRIORITY_MEDIUM, SHOWING_SECONDS);
}

} // namespace app
