#pragma once

#include "platform/services/Services.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/LocalAlert.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalLeaderboards.h"
#include "platform/services/local/LocalRatingPrompt.h"
#include "platform/services/local/LocalRewardVideo.h"
#include "platform/services/local/LocalSocialNetworks.h"
#include "platform/services/local/LocalWebViews.h"
#include "platform/services/local/TestStoreFronts.h"

#include <map>

namespace platform {

/// A working stand-in for every outside service. Tests reach each one here to set its conduct.
class LocalServices final : public Services {
public:
    // Only a reference is kept, so the host must outlive this object.
    explicit LocalServices(Host& host) : host_(host) {}

    LocalAnalytics& analytics() override { return analytics_; }
    LocalInterstitials& interstitials() override { return interstitials_; }
    LocalFullScreenAds& fullScreenAds() override { return fullScreenAds_; }
    LocalOfferWall& offerWall() override { return offerWall_; }
    LocalSocialNetworks& social() override { return social_; }
    LocalGameCenter& gameCenter() override { return gameCenter_; }
    LocalAlert& alert() override { return alert_; }
    LocalRatingPrompt& rating() override { return rating_; }
    // These three are not part of Services: through that interface they are reached by
    // nativeContext and createWebView.
    LocalRewardVideo& rewardVideo() { return rewardVideo_; }
    LocalScoreService& scoreService() { return scoreService_; }
    LocalWebViews& webViews() { return webViews_; }

    TestStore& testStore() { return testStore_; }
    AppStore& appStore() override { return appStore_; }
    GooglePlay& googlePlay() override { return googlePlay_; }
    AmazonStore& amazonStore() override { return amazonStore_; }
    // One call serves all three store fronts, because they share testStore_.
    void listProducts(StoreListings listings) override { testStore_.listings() = std::move(listings); }

    NativeContext* nativeContext(std::string_view extensionId) override;
    /// Serves that extension with a native side of a test's own, which must outlive the wrappers that open
    /// it.
    void replaceNativeContext(std::string_view extensionId, NativeContext& context) {
        // The id is copied but the context is held by pointer. A second replacement for the same
        // id takes the place of the first.
        replacements_.insert_or_assign(std::string(extensionId), &context);
    }
    std::unique_ptr<WebView> createWebView(const Rect& viewport) override;

private:
    // Members are built in the order declared: host_ must come before everything initialised from
    // it, and testStore_ before the three fronts that take it.
    Host& host_;
    LocalAnalytics analytics_{host_};
    LocalInterstitials interstitials_{host_};
    LocalFullScreenAds fullScreenAds_{host_};
    LocalOfferWall offerWall_{host_};
    LocalSocialNetworks social_{host_};
    LocalGameCenter gameCenter_{host_};
    LocalAlert alert_{host_};
    LocalRatingPrompt rating_{host_};
    LocalRewardVideo rewardVideo_{host_};
    LocalScoreService scoreService_{host_};
    LocalWebViews webViews_{host_};
    TestStore testStore_{host_};
    TestAppStore appStore_{testStore_};
    TestGooglePlay googlePlay_{testStore_};
    TestAmazonStore amazonStore_{testStore_};
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, NativeContext*, std::less<>> replacements_;
};

} // namespace platform
