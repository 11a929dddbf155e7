#pragma once

#include "extensions/NativeExtension.h"
#include "platform/core/Singleton.h"

namespace extensions {

/// The events of `Scoreloop`, each with its location.
struct ScoreloopEvent {
    static constexpr StatusEvent TOS_ACCEPTED{"TOS_ACCEPTED"};
    static constexpr StatusEvent TOS_REJECTED{"TOS_REJECTED"};
    /// Also for a score that is kept to be sent later.
    static constexpr StatusEvent SCORE_SUBMISSION_SUCCEEDED{"SCORE_SUBMISSION_SUCCEEDED"};
    static constexpr StatusEvent SCORE_SUBMISSION_FAILED{"SCORE_SUBMISSION_FAILED"};
};

/// The wrapper of the Android leaderboard extension.
class Scoreloop final : public platform::Singleton<Scoreloop>, public NativeExtension {
public:
    explicit Scoreloop(platform::Host& host);

    void initialize(std::string_view appId, std::string_view appSecret);
    void finalize();

    void showTermsOfService();
    bool isTermsOfServiceAccepted() const;
    void openLeaderboards();
    void submitScore(int score, int level, int mode);

private:
    void onOtherStatus(const platform::NativeStatus& status) override;
};

} // namespace extensions
