#pragma once

#include "framework/states/ManagedWindow.h"
#include "platform/core/Singleton.h"

namespace app {

/// Makes the dialogs and pop-ups that the state table names by id.
class WindowsFactory final : public framework::WindowFactory, public platform::Singleton<WindowsFactory> {
public:
    std::shared_ptr<framework::ManagedWindow> createObject(std::string_view id) override;
};

} // namespace app
