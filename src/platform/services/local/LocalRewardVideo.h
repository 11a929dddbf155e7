#pragma once

#include "platform/services/NativeContext.h"
#include "platform/services/local/StandIn.h"

namespace platform {

/// The native side of the reward-video extension: a sheet that pays if it is left up for a few seconds.
class LocalRewardVideo final : public NativeContext, public StandIn {
public:
    static constexpr std::string_view EXTENSION_ID = "com.tarnwick.ane.adcolony";
    static constexpr int REWARD = 25;
    static constexpr int SECONDS = 5;

    explicit LocalRewardVideo(Host& host) : StandIn(host, "reward-video") {}

    Json call(std::string_view function, const Json& arguments) override;

private:
    void show(const std::string& zone);
    void finish(const std::string& zone, int reward);

    /// 0 unless a video is playing.
    SystemSheets::Id sheet_ = 0;
    int lastReward_ = 0;
};

} // namespace platform
