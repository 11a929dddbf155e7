#pragma once

#include "extensions/NativeExtension.h"
#include "platform/core/Singleton.h"

namespace extensions {

/// The events of `AdColony`, each with its location.
struct AdColonyEvent {
    static constexpr StatusEvent VIDEO_AD_STARTED{"VIDEO_AD_STARTED"};
    static constexpr StatusEvent VIDEO_AD_FINISHED{"VIDEO_AD_FINISHED"};
    static constexpr StatusEvent VIDEO_AD_NOT_READY{"VIDEO_AD_NOT_READY"};
    static constexpr StatusEvent LOG{"LOG"};
};

/// The wrapper of the reward-video extension.
class AdColony final : public platform::Singleton<AdColony>, public NativeExtension {
public:
    explicit AdColony(platform::Host& host);

    void initialize(std::string_view appVersion, std::string_view appId, std::string_view zone1Id,
                    std::string_view zone2Id);
    void finalize();
    void pause();
    void resume();

    /// The outcome arrives as events.
    void showVideoAd(std::string_view zoneId);
    bool isVideoAdReady(std::string_view zoneId) const;
    /// The zone's reward.
    int getV4VCAmount(std::string_view zoneId) const;
};

} // namespace extensions
