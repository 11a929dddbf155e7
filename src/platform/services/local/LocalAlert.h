/*
 * Declares an alert service built on sheets; a caller of show has to keep the returned
 * Subscription for as long as it wants the answer.
 */
#pragma once

#include "platform/services/NativeAlert.h"
#include "platform/services/local/StandIn.h"

namespace platform {

/// Shows alerts as system sheets.
class LocalAlert final : public NativeAlert, public StandIn {
public:
    explicit LocalAlert(Host& host) : StandIn(host, "alert") {}

    bool isSupported() const override { return available(); }
    Subscription show(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons, Handler handler) override;
};

} // namespace platform
