#pragma once

#include "platform/core/Event.h"
#include "platform/data/Json.h"

namespace extensions {
class AdColony;
class Scoreloop;
} // namespace extensions

namespace platform {
class Host;
class Services;
} // namespace platform

namespace framework {

struct BuildConfig;

/// The hub of the outside services. It starts those that can run on this device, keeps them in step with the
/// application, and carries the game's analytics events. Sends EVENT_QUIT_APPLICATION_CONFIRMED.
class Extensions : public platform::EventDispatcher {
public:
    Extensions(platform::Host& host, const BuildConfig& build);
    ~Extensions() override;

    /// Call it when the language is settled. A service that is running already is left alone.
    void initializeExtensions();
    void finalizeExtensions();

    void flurryLogEvent(std::string_view id);
    /// `data` is an object; the service gets each of its values as text.
    void flurryLogEvent(std::string_view id, const platform::Json& data);

    /// Does nothing except on Android.
    void showQuitConfirmationDialog();

    bool isRevMobSupported() const;

protected:
    void onAppActivated();
    void onAppDeactivated();

private:
    struct Started {
        bool analytics = false;
        bool interstitials = false;
        bool fullScreenAds = false;
        bool social = false;
        bool scoreloop = false;
        bool gameCenter = false;
        bool rewardVideo = false;
        bool offerWall = false;
    };

    void startAnalytics();
    void startAdNetworks();
    void startSocial();
    void startLeaderboards();
    void startRewardVideo();
    void startOfferWall();

    platform::Host& host_;
    platform::Services& services_;
    const BuildConfig& build_;
    Started started_;
    std::unique_ptr<extensions::Scoreloop> scoreloop_;
    std::unique_ptr<extensions::AdColony> adColony_;
    platform::Subscription quitDialog_;
};

/// The outside services of the running game's device.
platform::Services& services();

} // namespace framework
