#pragma once

#include "app/settings/CreditsPanel.h"
#include "framework/construct/products/ContentHandlers.h"
#include "platform/core/Singleton.h"

namespace app {

/// Fills the tabs of the settings screen. It keeps no setting itself: each control goes to the one that does.
class SettingsManager final : public framework::ICustomContentHandler,
                              public platform::Singleton<SettingsManager> {
public:
    /// Takes the data file "dat04".
    void init(platform::Record config) { credits_ = readCredits(config); }

    /// A new panel for "GENERAL", "STATE" or "CREDITS"; null for any other id.
    std::shared_ptr<platform::Container> getContent(std::string_view id) override;

private:
    std::vector<CreditsEntry> credits_;
};

} // namespace app
