#pragma once

#include "framework/core/Action.h"
#include "platform/ui/Button.h"

namespace framework {

/// A button that plays a sound and runs an action when it is triggered.
class ExtButton : public platform::Button {
public:
    explicit ExtButton(std::string_view name = {});

    /// Takes the `triggerSound` and the `triggerAction` of its element of cfg/windows.xml.
    void initFromXml(const pugi::xml_node& element);

    Action* triggerAction() const { return action_.get(); }
    /// Replaces the configured action, whether it is set before or after `initFromXml`.
    void setTriggerAction(std::shared_ptr<Action> action) { action_ = std::move(action); }

    void dispose() override;

private:
    void onTriggered();

    std::shared_ptr<Action> action_;
    std::optional<int> sound_;
};

} // namespace framework
