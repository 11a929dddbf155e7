/*
 * Plays many random sessions, each under its own seed, and adds up what came of them as figures
 * with limits. playSessions() hands the seeds to runInChildren(), where playSession() plays one
 * and returns its counts as JSON text; the texts are then parsed into a Tally, which figuresOf()
 * turns into the report. The tally also tells how many seeds are used up, so batches that belong
 * together must share one.
 */
#include "soak/monkey/Endurance.h"

#include "app/Constants.h"
#include "platform/data/Amf3.h"
#include "platform/data/Record.h"
#include "report/Children.h"
#include "soak/Content.h"
#include "soak/monkey/Session.h"

#include <chrono>
#include <cstdio>

namespace tools::soak {
namespace {

constexpr int LONG_SESSIONS = 100;
constexpr int LONG_SESSION_FRAMES = 20'000;
constexpr int BRIEF_SESSION_FRAMES = 3'000;
constexpr std::chrono::seconds BRIEF_TIME{20};

/// The state table lists them, but nothing in this game opens them.
constexpr std::array UNUSED_STATES{app::GAME_STATE_MOBILE_EXCLUSIVE_UPSELL_DIALOG,
                                   app::GAME_STATE_SOCIAL_ERROR_MESSAGE,
                                   app::GAME_STATE_INAPPS_REMOVE_ADS_SUGGESTION};

/// What a number of sessions came to.
struct Tally {
    double sessions = 0;
    double failures = 0;
    double frames = 0;
    double launches = 0;
    double homecomings = 0;
    std::map<std::string, double> sessionsByState;
};

/// $SEED moves the soak on to sessions that it has not played before.
std::uint64_t firstSeed() {
    const char* seed = std::getenv("SEED");
    return seed ? std::stoull(seed) : 0;
}

std::string playSession(std::uint64_t seed, int frames) {
    Session session(seed);
    session.play(frames);
    return nlohmann::json{{"frames", session.frames()},
                          {"launches", session.launches()},
                          {"homecomings", session.homecomings()},
                          {"states", session.visitedStates()}}
        .dump();
}

void playSessions(int count, int frames, Tally& tally) {
    // Read before the count goes up: with SEED=100 and 8 sessions tallied, the next batch starts
    // at seed 108 and repeats none of the earlier ones.
    const std::uint64_t first = firstSeed() + static_cast<std::uint64_t>(tally.sessions);
    const auto results = runInChildren(count, [&](int index) { return playSession(first + index, frames); });
    tally.sessions += count;
    for (int index = 0; index < count; ++index) {
        // A failed session still counts as a session, but adds nothing to the other totals.
        if (!results[index]) {
            ++tally.failures;
            std::printf("  A session failed. To repeat it: soak --seed %s %d\n",
                        std::to_string(first + index).c_str(), frames);
            continue;
        }
        const auto result = nlohmann::json::parse(*results[index]);
        tally.frames += result["frames"].get<int>();
        tally.launches += result["launches"].get<int>();
        tally.homecomings += result["homecomings"].get<int>();
        for (const auto& state : result["states"]) {
            // The states of a session are a set, so this counts sessions, not visits.
            ++tally.sessionsByState[state];
        }
    }
}

Figures figuresOf(const Tally& tally, double leastFrames) {
    return {{.name = "sessions", .value = tally.sessions},
            {.name = "sessions that failed", .value = tally.failures, .most = 0},
            {.name = "frames", .value = tally.frames, .least = leastFrames},
            {.name = "launches", .value = tally.launches},
            {.name = "ways back to the main menu", .value = tally.homecomings},
            {.name = "states visited", .value = static_cast<double>(tally.sessionsByState.size())}};
}

} // namespace

Figures soakAtLength() {
    Tally tally;
    playSessions(LONG_SESSIONS, LONG_SESSION_FRAMES, tally);
    Figures figures = figuresOf(tally, LONG_SESSIONS * LONG_SESSION_FRAMES);

    const platform::Json table = platform::amf3::decode(openLibrary(app::LIBRARY_DATA).read("dat05.dat"));
    for (const platform::Record state : platform::Record(table)["game-states"]["state"].items()) {
        const std::string id = state["id"].text();
        if (std::find(UNUSED_STATES.begin(), UNUSED_STATES.end(), id) == UNUSED_STATES.end()) {
            // Looking up a state that was never visited adds it with 0, which misses the least of
            // 1. The number of states visited is already taken by then; later it would count these
            // too.
            figures.push_back({.name = "sessions in " + id, .value = tally.sessionsByState[id], .least = 1});
        }
    }
    return figures;
}

Figures soakBriefly() {
    Tally tally;
    const auto end = std::chrono::steady_clock::now() + BRIEF_TIME;
    // The clock is read only between batches, so one batch is played in full whatever the time.
    // ALL_BUILDS.size() seeds in a row meet each build once, as a session picks its build by the
    // seed's remainder.
    do {
        playSessions(player::ALL_BUILDS.size(), BRIEF_SESSION_FRAMES, tally);
    } while (std::chrono::steady_clock::now() < end && tally.failures == 0);
    // The least is that of a single batch, as the number of batches depends on the machine: 12,000
    // frames for four builds.
    return figuresOf(tally, player::ALL_BUILDS.size() * BRIEF_SESSION_FRAMES);
}

} // namespace tools::soak
