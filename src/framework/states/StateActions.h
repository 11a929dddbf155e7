#pragma once

#include "framework/core/Action.h"
#include "platform/data/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace framework {

/// What the state actions share: a state id and data, given in code or by the attributes "state" and "data".
class StateAction : public Action {
public:
    StateAction() = default;
    explicit StateAction(std::string_view stateId) : stateId_(stateId) {}
    StateAction(std::string_view stateId, const platform::Json& data) : stateId_(stateId) { setData(data); }

    void setStateId(std::string_view stateId) { stateId_ = stateId; }
    void setData(const platform::Json& data);

    /// Throws DataError when the data is not JSON.
    void initFromXml(platform::DisplayObject& owner, const pugi::xml_node& element) override;

protected:
    const std::string& stateId() const { return stateId_; }
    const platform::Json& data() const;

private:
    std::string stateId_;
    std::shared_ptr<const platform::Json> data_;
};

class ActionPushGameState final : public StateAction {
public:
    using StateAction::StateAction;
    void doAction() override;
};

class ActionSetGameState final : public StateAction {
public:
    using StateAction::StateAction;
    void doAction() override;
};

class ActionPopGameState final : public StateAction {
public:
    void doAction() override;
};

} // namespace framework
