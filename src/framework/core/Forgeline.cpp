/*
 * Boots the framework: it builds the managers around the host, loads the configuration, and puts
 * the game root on the stage. The managers share one private struct, so they live and die
 * together. init() fills them from the files in cfg/, and start() then creates the game from a
 * class that must already be registered. stop() undoes start(), and the destructor calls it as
 * well.
 */
#include "framework/core/Forgeline.h"

#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/core/AssetManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/Fonts.h"
#include "framework/core/Preloader.h"
#include "framework/core/StorageManager.h"
#include "framework/core/TextManager.h"
#include "platform/data/DataError.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Host.h"

namespace framework {
namespace {

constexpr std::string_view WINDOWS_FILE = "cfg/windows.xml";

} // namespace

// The order of the members matters. The audio manager is constructed from the asset manager, so it
// must be declared after it, and members are destroyed in reverse, so the managers outlast the
// game reference.
struct Forgeline::Core {
    Core(platform::Host& host, const BuildConfig& config)
        : build(config), storage(host), assets(host), texts(host.files()), audio(host, assets) {}

    BuildConfig build;
    ClassRegistry classes;
    StorageManager storage;
    AssetManager assets;
    TextManager texts;
    Fonts fonts;
    AudioManager audio;
    pugi::xml_document windows;
    std::shared_ptr<GameBase> game;
};

Forgeline::Forgeline(platform::Host& host, const BuildConfig& build)
    : host_(host), core_(std::make_unique<Core>(host, build)) {}

// The body runs before core_ is destroyed, so the game is disposed while the managers still exist.
// After an explicit stop() this does nothing.
Forgeline::~Forgeline() {
    stop();
}

void Forgeline::init(std::string_view language) {
    const auto read = [this](std::string_view path) {
        return platform::parseXml(host_.files().read(path), path);
    };
    core_->assets.configure(read("cfg/assets.xml").child("assets"));
    core_->audio.configure(read("cfg/audio.xml").child("audio"));
    core_->windows = read(WINDOWS_FILE);
    core_->texts.setLanguage(language);
    // Sent last, so that listeners find the window settings and the texts loaded. If a file fails
    // to load with an exception, the event is not sent.
    dispatch(EVENT_INITIALIZED);
}

void Forgeline::start(std::string_view gameClass, std::shared_ptr<Preloader> preloader) {
    core_->game = core_->classes.create<GameBase>(gameClass);
    stage().addChild(core_->game);
    if (preloader) {
        stage().addChild(preloader);
        preloader->show();
    }
}

void Forgeline::stop() {
    if (core_->game) {
        core_->game->dispose();
        // This reference must go before releaseRetired(), or it would keep the game alive beyond
        // that call.
        core_->game.reset();
        stage().releaseRetired();
    }
}

void Forgeline::pause() {
    core_->audio.pause();
}

void Forgeline::resume() {
    core_->audio.resume();
}

platform::Stage& Forgeline::stage() const {
    return host_.stage();
}

platform::Random& Forgeline::random() const {
    return host_.random();
}

const BuildConfig& Forgeline::build() const {
    return core_->build;
}

pugi::xml_node Forgeline::windowConfig(const std::string& name) const {
    // In pugixml a child of a null node is null too, so a missing root element also ends in the
    // exception. The node returned is a handle into core_->windows and becomes invalid when init()
    // replaces that document.
    const pugi::xml_node element = core_->windows.child("windows").child(name.c_str());
    if (!element) {
        throw platform::DataError("there is no window \"" + name + '"', WINDOWS_FILE);
    }
    return element;
}

} // namespace framework
