#pragma once

#include "framework/construct/ads/Ads.h"
#include "platform/core/Singleton.h"

namespace app {

/// Knows which advert each of the shop's free-coins products stands for.
class AdManager final : public platform::Singleton<AdManager>, public framework::Ads {
public:
    static constexpr int VIDEO_PRODUCT_ID = 50;
    static constexpr int OFFER_WALL_PRODUCT_ID = 51;

    void process(int productId) override {
        if (productId == VIDEO_PRODUCT_ID) {
            showVideo();
        } else if (productId == OFFER_WALL_PRODUCT_ID) {
            showOfferWall();
        }
    }
};

} // namespace app
