#include "player/RealProgram.h"
#include "platform/core/Random.h"
#include "player/Player.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using tools::player::ChildProcess;
using tools::player::storageFileFor;

/// The shipped executable on an X server of its own, worked through xdotool.
class RealProgramTest : public testing::Test {
protected:
    RealProgramTest() {
        // The server picks a free display, and tells its number through the pipe once it is ready.
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                                "640x600x24", "-nolisten", "tcp", "-noreset"});
        ::close(ends[1]);
        for (char digit; ::read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            display += digit;
        }
        ::close(ends[0]);
    }

    /// Runs shell commands in which $game and $root are the two windows, and $WIDTH and $HEIGHT the game's
    /// size.
    std::vector<std::string> script(const std::string& commands) const {
        return {"env", "DISPLAY=" + display, "sh", "-ec",
                "game=$(xdotool search --sync --onlyvisible --name Graveshaft);"
                "root=$(xdotool search --maxdepth 0 --name '');"
                "eval $(xdotool getwindowgeometry --shell $game);" +
                    commands};
    }

    void xdotool(const std::string& commands) const {
        EXPECT_EQ(ChildProcess(script("xdotool " + commands)).wait(), 0);
    }

    /// At a point of the 640 by 1136 stage.
    void click(int x, int y) const {
        xdotool("mousemove --window $game $((" + std::to_string(x) + " * WIDTH / 640)) $((" +
                std::to_string(y) + " * HEIGHT / 1136)) mousedown 1 sleep 0.1 mouseup 1");
    }

    json save() const {
        return json::parse(json::parse(game.read("storage.json")).at("savegame").get<std::string>());
    }

    /// Takes the focus away, which makes the game save, and gives it back.
    json saveNow() {
        const std::string before = game.read("storage.json");
        xdotool("windowfocus --sync $game sleep 0.2 windowfocus $root");
        game.waitUntil("a save", [&] { return game.read("storage.json") != before; });
        xdotool("windowfocus --sync $game sleep 0.2");
        return save();
    }

    std::string display = ":";
    std::optional<ChildProcess> server;
    tools::player::RealProgram game;
};

TEST_F(RealProgramTest, ReachesAFightTakesKeysAndSavesWhenToldToClose) {
    game.write("storage.json", storageFileFor(R"({"tutorial": {"enabled": false}})"));
    game.start(display);

    // The save is all that can be seen from here, and a slow machine may need any number of tries.
    game.waitUntil("a run to start", [&] {
        click(320, 1016); // Play.
        std::this_thread::sleep_for(500ms);
        click(320, 568); // The first level's card.
        std::this_thread::sleep_for(3s);
        return saveNow()["stats"]["_ACC_runs"] == 1;
    });
    game.waitUntil("a kill", [&] {
        xdotool("key Escape sleep 1.5"); // Leaves the pause menu that the lost focus has opened.
        xdotool("keydown Left keydown Right keydown Up sleep 3 keyup Left keyup Right keyup Up");
        return saveNow()["stats"]["_ACC_enemyKills"] > 0;
    });

    game.write("storage.json", "");
    EXPECT_EQ(game.process().end(SIGTERM), 0);
    EXPECT_GT(save()["stats"]["_ACC_enemyKills"], 0);
}

TEST_F(RealProgramTest, KilledWhileItSavesAgainAndAgainItAlwaysStartsWithAWholeSave) {
    game.write("storage.json", storageFileFor(R"({"billing": {"standardCurrencyCredits": 4321}})"));
    platform::Random dice(1);
    for (int round = 0; round < 8; ++round) {
        game.start(display);
        const ChildProcess flicker(
            script("while xdotool windowfocus $game sleep 0.002 windowfocus $root 2>/dev/null; do :; done"));
        // Each save has a new cipher vector, so no two files are alike.
        std::set<std::string> versions;
        game.waitUntil("several saves", [&] {
            versions.insert(game.read("storage.json"));
            return versions.size() > 5;
        });
        std::this_thread::sleep_for(dice.next() * 40ms);
        game.process().end(SIGKILL);

        EXPECT_THAT(versions, testing::Each(testing::Truly(
                                  [](const std::string& text) { return json::accept(text); })));
        EXPECT_EQ(save()["billing"]["standardCurrencyCredits"], 4321);
    }
    game.start(display);
}

} // namespace
