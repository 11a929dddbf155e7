#pragma once

#include "app/screens/tabbed/TabbedWindowData.h"
#include "framework/states/ManagedWindow.h"
#include "platform/core/Singleton.h"

#include <map>

namespace app {

/// Builds the shop, more, scores and settings screens from their descriptions.
class TabbedWindowsFactory final : public framework::WindowFactory,
                                   public platform::Singleton<TabbedWindowsFactory> {
public:
    /// Takes the data file "dat09". The managers that fill the tabs must exist by then.
    void init(platform::Record config);

    std::shared_ptr<framework::ManagedWindow> createObject(std::string_view id) override;

private:
    std::map<std::string, TabbedWindowData, std::less<>> windows_;
};

} // namespace app
