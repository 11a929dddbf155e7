#pragma once

#include "platform/services/RatingPrompt.h"
#include "platform/services/local/StandIn.h"

namespace platform {

/// Counts launches and asks on a sheet. No significant events are ever reported to it.
class LocalRatingPrompt final : public RatingPrompt, public StandIn {
public:
    explicit LocalRatingPrompt(Host& host) : StandIn(host, "rating") {}

    bool isSupported() const override { return available(); }
    void create(Settings settings) override { settings_ = std::move(settings); }
    void setAutomaticPrompting(bool automatic) override { automatic_ = automatic; }
    void reportLaunch() override;
    bool conditionsMet() const override;
    bool currentVersionRated() const override;
    void show(const Texts& texts) override;
    void resetConditions() override;

    /// What it was created with.
    const Settings& settings() const { return settings_; }

private:
    double daysSince(std::string_view moment) const;
    void onAnswer(int button);

    Settings settings_;
    bool automatic_ = true;
    bool showing_ = false;
};

} // namespace platform
