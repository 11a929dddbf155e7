#pragma once

#include "platform/core/Event.h"

#include <string>

namespace platform {

/// Both with the location.
inline constexpr Event<const std::string&> EVENT_INTERSTITIAL_CACHED{"interstitialCached"};
inline constexpr Event<const std::string&> EVENT_INTERSTITIAL_FAILED{"interstitialFailed"};

/// The network of adverts between screens. It keeps one ready for each named location.
class Interstitials : public EventDispatcher {
public:
    virtual bool isSupported() const = 0;
    virtual void start(std::string_view appId, std::string_view signature) = 0;
    virtual bool hasCached(const std::string& location) const = 0;
    virtual void cache(const std::string& location) = 0;
};

/// The network that steps in when the first has no advert.
class FullScreenAds {
public:
    virtual ~FullScreenAds() = default;

    virtual void start(std::string_view appId, bool testingMode) = 0;
};

inline constexpr Event<> EVENT_OFFER_WALL_OPENING{"offerWallOpening"};
inline constexpr Event<> EVENT_OFFER_WALL_CLOSED{"offerWallClosed"};
/// With the number of points, as text.
inline constexpr Event<const std::string&> EVENT_POINTS_EARNED{"pointsEarned"};
inline constexpr Event<int> EVENT_POINTS_BALANCE{"pointsBalance"};

/// A list of sponsors' tasks that earn points. The points stay with the wall until they are spent.
class OfferWall : public EventDispatcher {
public:
    virtual void connect(std::string_view appId, std::string_view secretKey) = 0;
    virtual void showOffers() = 0;
    virtual void requestBalance() = 0;
    virtual void spendPoints(int points) = 0;
};

} // namespace platform
