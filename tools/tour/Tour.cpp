/*
 * Plays scripts against games drawn on an off-screen canvas, and prints a report on each picture
 * taken. Tour::play builds the canvas, lends its renderer to a Scene and runs the script;
 * Scene::shoot then comes back to takePicture, which reads that same canvas. Picture names join
 * chapter, name and suffix, so beginChapter comes before any play. A std::exception ends just the
 * scene it came from, and is counted.
 */
#include "tour/Tour.h"

#include "platform/data/Png.h"
#include "platform/display/Batcher.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <cstdio>
#include <fstream>

namespace tools::tour {
namespace {

constexpr int DRAW_CALL_BUDGET = 30;
/// Text that had to shrink below this share of its size is reported.
constexpr double SMALLEST_FAIR_TEXT = 0.7;

// Renders the stage and the overlay once more into a counter, through a batcher of its own, so the
// canvas is left as it was.
int countDrawCalls(platform::Host& host) {
    platform::CountingRenderer counter;
    platform::Batcher batcher;
    batcher.render(host.stage(), counter);
    batcher.render(host.overlay(), counter);
    return counter.drawCalls();
}

void reportShrunkenText(platform::DisplayObject& object) {
    const auto* field = dynamic_cast<platform::TextField*>(&object);
    if (!field || field->text().empty()) {
        return;
    }
    // A format size of 20 fitted to 13 gives 0.65, printed as 65%.
    if (const double share = field->fittedFontSize() / field->format().size; share < SMALLEST_FAIR_TEXT) {
        std::printf("    shrunk to %.0f%%: \"%s\"\n", share * 100, field->text().c_str());
    }
}

} // namespace

struct Tour::Screen : platform::OffscreenCanvas {
    using OffscreenCanvas::OffscreenCanvas;
};

Scene::Scene(Tour& tour, player::Setup setup, std::string suffix)
    : Player(std::move(setup)), tour_(tour), suffix_(std::move(suffix)) {}

void Scene::shoot(std::string_view name) {
    tour_.takePicture(*this, std::string(name) + suffix_);
}

Tour::Tour(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

// Defined here, where Screen is complete, because the unique_ptr must be able to delete it.
Tour::~Tour() = default;

void Tour::play(const player::Setup& setup, const Script& script, const std::string& suffix) {
    // Frees the old canvas before the next is built. The scene that drew on it ended with its own
    // play.
    screen_.reset();
    screen_ = std::make_unique<Screen>(setup.device.screen);
    player::Setup drawn = setup;
    drawn.renderer = &screen_->renderer();
    try {
        Scene scene(*this, drawn, suffix);
        script(scene);
    } catch (const std::exception& error) {
        ++failures_;
        std::printf("%s%s broke off: %s\n", chapter_.c_str(), suffix.c_str(), error.what());
    }
}

void Tour::playEverywhere(const player::Setup& setup, const Script& script) {
    const auto playOn = [&](const std::string& suffix, platform::Device device, player::Build build) {
        player::Setup variant = setup;
        variant.device = std::move(device);
        variant.build = build;
        play(variant, script, suffix);
    };
    play(setup, script);
    // The language variants keep only the OS and the build; their screen is the Device default,
    // whatever the setup had.
    playOn("-es", {setup.device.os, {"es-ES"}}, setup.build);
    playOn("-pt", {setup.device.os, {"pt-BR"}}, setup.build);
    playOn("-high", {"iPad3,4", {"en-US"}, {1536, 2048}}, player::Build::IOS);
    playOn("-low", {setup.device.os, {"en-US"}, {240, 320}}, player::Build::GOOGLE_PLAY);
}

void Tour::takePicture(Scene& scene, const std::string& name) {
    scene.host().draw();
    const std::filesystem::path file = folder_ / (chapter_ + '-' + name + ".png");
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test brings a failed write to light here, and the throw then breaks off
    // the scene.
    if (!(out << platform::asText(platform::png::encode(screen_->screenshot())) << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    const int drawCalls = countDrawCalls(scene.host());
    std::printf("%s: %d draw calls%s\n", file.c_str(), drawCalls,
                drawCalls > DRAW_CALL_BUDGET ? ", too many" : "");
    scene.forEachShowing(reportShrunkenText);
}

} // namespace tools::tour
