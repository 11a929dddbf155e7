#pragma once

#include "framework/core/SharedObject.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

namespace framework {

/// The install record: an id, and how often and how long the application has run. It is kept apart from the
/// save game, and written whenever the application is deactivated.
class AppMetadata : public platform::Singleton<AppMetadata> {
public:
    /// `application` sends EVENT_APP_ACTIVATED and EVENT_APP_DEACTIVATED.
    AppMetadata(platform::Host& host, platform::EventDispatcher& application, std::string_view storeName);

    const std::string& uuid() const { return uuid_; }
    int totalActivations() const;
    int sessionActivations() const { return sessionActivations_; }
    /// Both in milliseconds.
    double sessionUpTime() const;
    double totalUpTime() const { return earlierUpTime_ + sessionUpTime(); }

private:
    void save() const;

    platform::Host& host_;
    SharedObject store_;
    std::string uuid_;
    int earlierActivations_ = 0;
    int sessionActivations_ = 0;
    double earlierUpTime_ = 0;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
