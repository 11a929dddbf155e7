#pragma once

#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/Forgeline.h"
#include "framework/states/StateManager.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace framework {

/// A game root with a state machine and nothing else.
class BareGame : public GameBase {
public:
    BareGame() { locator().states = &states_; }

private:
    StateManager states_;
};

/// The core on a headless host, without libraries or sounds.
class CoreFixture : public testing::Test {
protected:
    /// Takes the contents of the roots of windows.xml and text.en.xml.
    void start(const std::string& windows, const std::string& texts = {}) {
        host.patchedFiles().put("cfg/assets.xml", assetsXml);
        host.patchedFiles().put("cfg/audio.xml", audioXml);
        host.patchedFiles().put("cfg/windows.xml", "<windows>" + windows + "</windows>");
        host.patchedFiles().put("cfg/text.en.xml", "<text>" + texts + "</text>");
        ClassRegistry::instance().add<GameBase, BareGame>("game");
        StateManager::registerClasses(ClassRegistry::instance());
        core.init("en");
        core.start("game");
        host.activate();
    }

    /// What `start` reads as cfg/assets.xml and cfg/audio.xml.
    std::string assetsXml = "<assets/>";
    std::string audioXml = "<audio/>";
    platform::HeadlessHost host;
    Forgeline core{host, {}};
};

} // namespace framework
