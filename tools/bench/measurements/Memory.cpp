// What the whole game holds on top of a bare window, and whether that grows from run to run.

#include "app/Constants.h"
#include "bench/Measurement.h"
#include "platform/data/Zip.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlMixer.h"
#include "player/Bot.h"

#include <malloc.h>

#include <fstream>

namespace tools::bench {
namespace {

constexpr int RUNS = 50;
constexpr int LEVELS = 7;
/// By then every level has been played twice.
constexpr int WARM_UP_RUNS = 2 * LEVELS;
constexpr double FIGHT_SECONDS = 20;
constexpr double MOST_MEGABYTES = 128;
constexpr double MOST_GROWTH_MEGABYTES = 2;
constexpr platform::Size SCREEN{640, 1136};

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    throw std::runtime_error("the system does not tell " + std::string(field));
}

double residentMegabytes() {
    ::malloc_trim(0);
    return statusMegabytes("VmRSS:");
}

void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The scripted player's mixer decodes nothing, so the real one is given every clip to hold.
std::vector<std::unique_ptr<platform::AudioClip>> loadAudio(platform::Mixer& mixer,
                                                            const platform::AppFiles& files) {
    const platform::Zip library(files.read("assets/libraries/library_audio.zip"));
    std::vector<std::unique_ptr<platform::AudioClip>> clips;
    for (const std::string& file : library.files()) {
        clips.push_back(mixer.load(library.read(file), file));
    }
    return clips;
}

Figures measure() {
    platform::OffscreenCanvas canvas(SCREEN);
    canvas.renderer().beginFrame(SCREEN);
    canvas.renderer().endFrame();
    const double bare = residentMegabytes();
    forgetPeak();

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlMixer mixer;
    // Owning the promotion pack keeps its offer from covering the results.
    nlohmann::json save = player::veteranSave();
    save["store"]["products"].push_back({{"id", app::PROMO_PRODUCT_ID}, {"owned", true}});
    player::Player visitor({.save = save, .renderer = &canvas.renderer()});
    const auto clips = loadAudio(mixer, visitor.host().files());
    visitor.boot();
    // Reading the picture makes the driver finish the frame, as presenting it in a window does.
    const auto show = [&] {
        visitor.host().draw();
        canvas.screenshot();
    };

    // Levels differ in size, so each is compared with itself.
    std::array<double, LEVELS> warm{};
    double growth = 0;
    for (int run = 0; run < RUNS; ++run) {
        player::Bot bot(visitor);
        bot.startRun(run % LEVELS);
        bot.play(FIGHT_SECONDS);
        show();
        bot.change({.style = player::BotSettings::Style::IDLE});
        bot.playToEnd();
        show();
        visitor.pressBack();
        visitor.waitForState(app::GAME_STATE_MAIN_MENU);
        visitor.host().journal() = {};

        double& before = warm[static_cast<std::size_t>(run % LEVELS)];
        if (run < WARM_UP_RUNS) {
            before = residentMegabytes();
        } else {
            growth = std::max(growth, residentMegabytes() - before);
        }
    }
    return {{"peak above a bare window", statusMegabytes("VmHWM:") - bare, "MB", MOST_MEGABYTES},
            {"growth over 50 runs", growth, "MB", MOST_GROWTH_MEGABYTES}};
}

const Measurement MEMORY("memory", measure);

} // namespace
} // namespace tools::bench
