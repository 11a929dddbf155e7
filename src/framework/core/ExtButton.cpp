/*
 * Connects a button's trigger to an optional sound and an optional action, both taken from one XML
 * element.
 */
#include "framework/core/ExtButton.h"

#include "framework/core/AudioManager.h"
#include "framework/core/ClassRegistry.h"

#include <pugixml.hpp>

namespace framework {

ExtButton::ExtButton(std::string_view name) {
    setName(name);
    setUseHandCursor(true);
    listen(*this, platform::EVENT_TRIGGERED, [this] { onTriggered(); });
}

void ExtButton::initFromXml(const pugi::xml_node& element) {
    if (const std::string_view sound = element.attribute("triggerSound").value(); !sound.empty()) {
        sound_ = AudioManager::instance().getAudioItemId(sound);
    }
    // An action set beforehand by setTriggerAction() wins, because the element is then not
    // consulted; one set later simply replaces the one created here.
    if (const pugi::xml_node trigger = element.child("triggerAction"); trigger && !action_) {
        action_ = ClassRegistry::instance().create<Action>(trigger.attribute("action").value());
        action_->initFromXml(*this, trigger);
    }
}

void ExtButton::dispose() {
    action_.reset();
    Button::dispose();
}

void ExtButton::onTriggered() {
    // The sound is tested as an optional, so an id of 0 still plays. It starts before the action,
    // which may dispose the button.
    if (sound_) {
        AudioManager::instance().playSound(*sound_);
    }
    // The copy keeps the action alive if it disposes this button.
    if (const std::shared_ptr<Action> action = action_) {
        action->doAction();
    }
}

} // namespace framework
