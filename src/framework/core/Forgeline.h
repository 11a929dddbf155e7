#pragma once

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

namespace platform {
class Host;
class Random;
class Stage;
} // namespace platform

namespace pugi {
class xml_node;
}

namespace framework {

class Preloader;
struct BuildConfig;

inline constexpr platform::Event<> EVENT_INITIALIZED{"initialized"};

/// The framework's boot object. It owns the core's managers and the game root, and is the way to the host.
class Forgeline : public platform::EventDispatcher, public platform::Singleton<Forgeline> {
public:
    Forgeline(platform::Host& host, const BuildConfig& build);
    ~Forgeline() override;

    /// Reads the files in cfg/, then sends EVENT_INITIALIZED.
    void init(std::string_view language);
    /// Puts the game root of this registered class on the stage. A preloader is shown above it, until
    /// its owner disposes it.
    void start(std::string_view gameClass, std::shared_ptr<Preloader> preloader = nullptr);
    /// Disposes the game root.
    void stop();

    void pause();
    void resume();

    platform::Host& host() const { return host_; }
    platform::Stage& stage() const;
    platform::Random& random() const;
    const BuildConfig& build() const;

    /// The window's element of cfg/windows.xml. Throws DataError when there is none.
    pugi::xml_node windowConfig(const std::string& name) const;

private:
    struct Core;

    platform::Host& host_;
    std::unique_ptr<Core> core_;
};

} // namespace framework
