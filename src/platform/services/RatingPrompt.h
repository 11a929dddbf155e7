#pragma once

#include <string>

namespace platform {

/// Decides when to ask the player for a rating, asks, and remembers the answer.
class RatingPrompt {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string rateNow;
        std::string later;
        std::string never;
    };

    /// What must all be reached before the conditions are met.
    struct Thresholds {
        int launches = 0;
        int significantEvents = 0;
        int daysSinceInstall = 0;
        int daysSinceLater = 0;
    };

    struct Settings {
        std::string appId;
        Texts texts;
        Thresholds thresholds;
        std::string version;
        /// Where "rate now" leads.
        std::string storePage;
    };

    virtual ~RatingPrompt() = default;

    virtual bool isSupported() const = 0;
    virtual void create(Settings settings) = 0;
    /// While this is on, as it is at first, a launch that meets the conditions shows the prompt by itself.
    virtual void setAutomaticPrompting(bool automatic) = 0;
    virtual void reportLaunch() = 0;
    virtual bool conditionsMet() const = 0;
    virtual bool currentVersionRated() const = 0;
    virtual void show(const Texts& texts) = 0;
    virtual void resetConditions() = 0;
};

} // namespace platform
