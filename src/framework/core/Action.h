#pragma once

namespace platform {
class DisplayObject;
}

namespace pugi {
class xml_node;
}

namespace framework {

/// Something that a button does. One that cfg/windows.xml names is made through the class registry.
class Action {
public:
    virtual ~Action() = default;

    /// Called once with its `triggerAction` element; never for an action made in code.
    virtual void initFromXml(platform::DisplayObject& /*owner*/, const pugi::xml_node& /*element*/) {}
    virtual void doAction() = 0;
};

} // namespace framework
