#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class AmazonStore;
class Analytics;
class AppStore;
class FullScreenAds;
class GameCenter;
class GooglePlay;
class Interstitials;
class NativeAlert;
class NativeContext;
class OfferWall;
class RatingPrompt;
class SocialNetworks;
class WebView;
struct StoreListing;

/// The outside services of a device. Each answers between frames, never from inside the call that asked.
class Services {
public:
    virtual ~Services() = default;

    virtual Analytics& analytics() = 0;
    virtual Interstitials& interstitials() = 0;
    virtual FullScreenAds& fullScreenAds() = 0;
    virtual OfferWall& offerWall() = 0;
    virtual SocialNetworks& social() = 0;
    virtual GameCenter& gameCenter() = 0;
    virtual NativeAlert& alert() = 0;
    virtual RatingPrompt& rating() = 0;

    virtual AppStore& appStore() = 0;
    virtual GooglePlay& googlePlay() = 0;
    virtual AmazonStore& amazonStore() = 0;
    /// Tells the stores what the game sells, as its maker would in a real store's console.
    virtual void listProducts(std::vector<StoreListing> listings) = 0;

    /// Null when no such extension is installed.
    virtual NativeContext* nativeContext(std::string_view extensionId) = 0;
    /// Null where there are no web views. The viewport is in screen pixels.
    virtual std::unique_ptr<WebView> createWebView(const Rect& viewport) = 0;
};

} // namespace platform
