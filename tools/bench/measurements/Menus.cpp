// How long the shipped program takes to reach its main menu, and what the menus cost to draw.

#include "app/Constants.h"
#include "bench/Measurement.h"
#include "bench/Meters.h"
#include "player/Bot.h"
#include "player/RealProgram.h"

namespace tools::bench {
namespace {

constexpr int STARTS = 5;
constexpr double LONGEST_START_MS = 1000;
constexpr double MOST_DRAW_CALLS = 30;

double millisecondsToMainMenu() {
    std::vector<double> samples;
    for (int start = 0; start < STARTS; ++start) {
        // Each sample gets a program of its own, destroyed at the end of its pass and outside the
        // timed call, so that ending it does not count and no two of them exist at once.
        player::RealProgram program;
        samples.push_back(millisecondsOf([&] { program.start(); }));
    }
    return median(samples);
}

Figures measure() {
    Figures figures{{"process start to main menu", millisecondsToMainMenu(), "ms", LONGEST_START_MS}};
    for (const char* button :
         {"", "centerButton", "rightButtonB", "leftButton", "rightButton", "rightButtonC", "leftButtonB"}) {
        // A player of its own for each button, so that no tap depends on where the one before it
        // led.
        player::Player visitor({.save = player::veteranSave()});
        visitor.boot();
        // The empty name taps nothing: that pass counts the draw calls of the state in which
        // booting ends.
        if (*button) {
            visitor.tap(button);
        }
        visitor.run(8);
        visitor.host().draw();
        figures.push_back({"draw calls in " + visitor.state(),
                           static_cast<double>(visitor.host().counts().drawCalls()), "", MOST_DRAW_CALLS});
    }
    return figures;
}

const Measurement MENUS("menus", measure);

} // namespace
} // namespace tools::bench
