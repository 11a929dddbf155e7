#include "soak/readers/SaveReader.h"

#include "app/game/Game.h"
#include "framework/core/StorageManager.h"
#include "player/Bot.h"
#include "soak/monkey/Session.h"

namespace tools::soak {
namespace {

/// Starting the game takes as long as some hundreds of readings, so only this share of the saves is played.
/// The text decides which, so that a finding repeats.
constexpr std::size_t SAVES_TO_A_PLAYED_ONE = 200;
constexpr int FIGHT_FRAMES = 200;
constexpr int MONKEY_FRAMES = 500;

platform::Bytes saveOf(player::Player& player) {
    player.interrupt();
    return platform::toBytes(player.storedSave().dump());
}

/// Has the running game read the save and write it back.
void reread(const std::string& storageFile) {
    const auto values = nlohmann::json::parse(storageFile);
    for (const auto& [key, value] : values.items()) {
        framework::StorageManager::instance().storeValue(key, value);
    }
    app::Game::instance().readSave();
    app::Game::instance().writeSave();
}

void playWith(const std::string& storageFile, std::uint64_t seed) {
    Session session(seed, storageFile);
    session.goHome();
    player::Bot bot(session.player(), {.reactionSeconds = 0, .usesPowerUps = true, .usesRezKits = true});
    bot.startRun(app::Game::instance().chosenLevelId());
    for (int frame = 0; frame < FIGHT_FRAMES; ++frame) {
        bot.act();
        session.step(1, 0.1);
    }
    session.play(MONKEY_FRAMES);
}

} // namespace

std::vector<platform::Bytes> saveSamples() {
    player::Player player;
    player.boot();
    const platform::Bytes fresh = saveOf(player);
    player::Bot bot(player);
    bot.startRun(app::Game::START_LEVEL_ID);
    bot.playToEnd();
    return {fresh, saveOf(player)};
}

Reader::Trial openSave() {
    return [running = std::shared_ptr<player::Player>()](platform::ByteView input) mutable {
        const std::string text(platform::asText(input));
        // Anything else is refused as a whole, and ends the game.
        if (text.find('\0') != std::string::npos ||
            !nlohmann::json::parse(text, nullptr, false).is_object()) {
            return;
        }
        const std::string storageFile = player::storageFileFor(text);
        if (const std::size_t hash = std::hash<std::string>()(text); hash % SAVES_TO_A_PLAYED_ONE == 0) {
            running.reset();
            playWith(storageFile, hash / SAVES_TO_A_PLAYED_ONE);
            return;
        }
        if (!running) {
            running = std::make_shared<player::Player>();
            running->boot();
        }
        reread(storageFile);
        Invariants().check(*running);
    };
}

} // namespace tools::soak
