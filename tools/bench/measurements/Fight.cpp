// What a frame costs in the busiest fight there is: Skyhook from its rush of two kinds of zombie on through
// its last waves, with the HUD up, every lane full and the power-ups going. The waves that follow the rush
// send more kinds of enemy than any before them, so a wave that makes room for them in the middle of the
// fight is caught.

#include "app/character/Character.h"
#include "app/gameplay/GameplayManager.h"
#include "app/level/LevelManager.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "bench/Meters.h"
#include "bench/SdlComparison.h"
#include "platform/desktop/GameCore.h"
#include "platform/desktop/IcuLocale.h"
#include "platform/desktop/UserLocale.h"
#include "player/Bot.h"

namespace tools::bench {
namespace {

using namespace app;

constexpr int LEVEL = 6;
constexpr int FIRST_WAVE = 4;
constexpr PerLane<int> FASTEST_HEROES{6, 7, 10};
constexpr int POWER_UPS_OF_EACH_KIND = 99;
constexpr double OPENING_SECONDS = 8;

constexpr int FRAMES = 10800;
/// Enough that the median ratio of two runs agrees within a percent.
constexpr int DRAWN_FRAMES = 2000;

constexpr double FRAME_BUDGET_MS = 0.17;
constexpr int DRAW_CALL_BUDGET = 12;
/// The rush and three waves after it, so that the fight meets waves with more kinds of enemy than any before.
constexpr int LEAST_WAVES = 4;

/// A fight that never ends, since the heroes are healed before every frame.
class BusiestFight {
public:
    explicit BusiestFight(platform::Renderer* renderer, const platform::Locale* locale = nullptr)
        : player_({.save = player::veteranSave(FASTEST_HEROES), .renderer = renderer, .locale = locale}),
          bot_(player_, {.usesPowerUps = true}) {
        player_.boot();
        GameplayManager::instance().startAheads().front() = {
            .id = 0, .wave = FIRST_WAVE, .consumableQuantity = 1};
        for (const auto& powerUp : PowerUpManager::instance().powerUps()) {
            powerUp->setConsumableQuantity(POWER_UPS_OF_EACH_KIND);
        }
        bot_.startRun(LEVEL);
        while (GameplayManager::instance().time().time() < OPENING_SECONDS) {
            prepareFrame();
            host().step();
            host().draw();
        }
    }

    platform::HeadlessHost& host() { return player_.host(); }

    void prepareFrame() {
        for (Character* hero : GameplayManager::instance().playerCharacters()) {
            hero->setHealth(hero->totalHealth());
        }
        bot_.act();
    }

private:
    player::Player player_;
    player::Bot bot_;
};

Figures measureWork() {
    // The desktop host's own formatter, in the locale that it would take from the environment.
    const platform::IcuLocale locale(platform::userNumberLocale());
    BusiestFight fight(nullptr, &locale);
    platform::HeadlessHost& host = fight.host();

    bool mayAllocate = false;
    const auto allow = [&] { mayAllocate = true; };
    int waves = 0;
    platform::Subscriptions occasions;
    occasions.add(LevelManager::instance(), EVENT_WAVE_STARTED, [&] { ++waves; });
    occasions.add(GameStatsManager::instance(), framework::EVENT_SAVE_CHANGED, allow);

    std::vector<double> times(FRAMES);
    int allocatingFrames = 0;
    int drawCalls = 0;
    int quads = 0;
    for (double& time : times) {
        mayAllocate = false;
        const std::size_t allocations = heapAllocationsIn([&] {
            fight.prepareFrame();
            time = millisecondsOf([&] {
                host.step();
                host.draw();
            });
        });
        allocatingFrames += allocations > 0 && !mayAllocate;
        drawCalls = std::max(drawCalls, host.counts().drawCalls());
        quads = std::max(quads, host.counts().quads());
    }
    return {{"update and batching, median", median(times), "ms"},
            {"update and batching, 99th percentile", percentile(times, 0.99), "ms", FRAME_BUDGET_MS},
            {"most quads in a frame", static_cast<double>(quads)},
            {"most draw calls in a frame", static_cast<double>(drawCalls), "", DRAW_CALL_BUDGET},
            {"ordinary frames that allocate, of 10800", static_cast<double>(allocatingFrames), "", 0},
            {"waves begun", static_cast<double>(waves), "", std::nullopt, LEAST_WAVES}};
}

Figures measureDrawing() {
    // As the desktop game places its threads.
    platform::GameCore core;
    SdlComparison screen(platform::Device().screen);
    core.take();
    BusiestFight fight(&screen);
    const auto step = [&] {
        fight.prepareFrame();
        fight.host().step();
    };
    return screen.compare(DRAWN_FRAMES, step, [&] { fight.host().draw(); });
}

const Measurement FIGHT("fight", measureWork);
const Measurement FIGHT_DRAWN("fight-drawn", measureDrawing);

} // namespace
} // namespace tools::bench
