/*
 * Carries a state id and JSON data from code or XML to the game's state machine when an action
 * runs.
 */
#include "framework/states/StateActions.h"

#include "framework/GameBase.h"
#include "framework/states/StateManager.h"
#include "platform/data/DataError.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace framework {

void StateAction::setData(const platform::Json& data) {
    data_ = std::make_shared<platform::Json>(data);
}

void StateAction::initFromXml(platform::DisplayObject& owner, const pugi::xml_node& element) {
    // A missing attribute gives an empty id, whereas missing data leaves what was set before.
    stateId_ = element.attribute("state").value();
    if (const pugi::xml_attribute text = element.attribute("data")) {
        // Parsing without exceptions marks bad text as discarded, which allows an error that names
        // the owner.
        setData(platform::Json::parse(text.value(), nullptr, false));
        if (data_->is_discarded()) {
            throw platform::DataError("the data of its action is not JSON", owner.name());
        }
    }
}

const platform::Json& StateAction::data() const {
    return data_ ? *data_ : platform::Record().json();
}

void ActionPushGameState::doAction() {
    GameBase::states().pushState(stateId(), data());
}

void ActionSetGameState::doAction() {
    GameBase::states().setState(stateId(), data());
}

void ActionPopGameState::doAction() {
    GameBase::states().popState(data());
}

} // namespace framework
