// What characters cost: advancing, posing, changing sequences and raising events, from 10 actors to 1,000.

#include "app/character/CharacterFactory.h"
#include "bench/Measurement.h"
#include "bench/Meters.h"
#include "platform/data/Format.h"
#include "player/Player.h"

namespace tools::bench {
namespace {

using namespace app;

/// Every crowd is a number of these troupes, so that all do the same work for each actor.
constexpr std::array TROUPE{0, 1, 2, 20, 21, 22, 23, 24, 25, 26};
constexpr std::array CROWDS{10, 100, 1000};
/// In each round every crowd takes a turn of one frame and then this many measured ones.
constexpr std::size_t FRAMES_PER_TURN = 8;
/// Enough that the median of two runs agrees within a percent.
constexpr int ROUNDS = 400;
constexpr int FRAMES_PER_SEQUENCE = 50;
constexpr double FRAME_SECONDS = 1.0 / 60;
/// A crowd that outgrows the processor's caches may cost this much more for each actor.
constexpr double MOST_GROWTH = 3;

/// Actors that go through all their sequences in turn.
class Crowd {
public:
    explicit Crowd(int size) {
        CharacterFactory& factory = CharacterFactory::instance();
        for (int index = 0; index < size; ++index) {
            const int id = TROUPE[index % TROUPE.size()];
            factory.loadCharacter(id);
            Character& actor = *actors_.emplace_back(factory.createObject(id));
            actor.reset();
            actor.addAnimationEventCallback(EVENT_ATTACK, CharacterCallback::of<&Crowd::onBlow>(*this));
        }
    }

    void advance(int frame) {
        for (const auto& actor : actors_) {
            if (frame % FRAMES_PER_SEQUENCE == 0)
                triggerNext(*actor, frame / FRAMES_PER_SEQUENCE);
            actor->advanceTime(FRAME_SECONDS);
        }
    }

    int blows() const { return blows_; }

private:
    static void triggerNext(Character& actor, int turn) {
        for (;;) {
            for (const auto& sequence : actor.displayData().animations) {
                if (sequence && turn-- == 0)
                    return actor.triggerAnimation(sequence->id);
            }
        }
    }

    void onBlow(Character&) { ++blows_; }

    std::vector<std::unique_ptr<Character>> actors_;
    int blows_ = 0;
};

Figures measure() {
    player::Player player;
    player.boot();

    std::vector<std::unique_ptr<Crowd>> crowds;
    for (const int size : CROWDS) {
        crowds.push_back(std::make_unique<Crowd>(size));
    }
    // The crowds take turns, so that what else the machine does weighs on all alike. A turn is a run of
    // frames, the first unmeasured, so that each crowd is measured in its own steady state, much as if it
    // were alone; the median of the measured ones counts.
    std::vector<std::vector<double>> perActor(CROWDS.size());
    for (auto& samples : perActor) {
        samples.reserve(ROUNDS);
    }
    std::vector<double> growths;
    growths.reserve(ROUNDS);
    std::array<int, CROWDS.size()> frames{};
    std::array<double, FRAMES_PER_TURN> turn{};
    const std::size_t allocations = allocationsIn([&] {
        for (int round = 0; round < ROUNDS; ++round) {
            for (std::size_t crowd = 0; crowd < crowds.size(); ++crowd) {
                crowds[crowd]->advance(frames[crowd]++);
                for (double& milliseconds : turn) {
                    milliseconds = millisecondsOf([&] { crowds[crowd]->advance(frames[crowd]); });
                    ++frames[crowd];
                }
                const auto middle = turn.begin() + FRAMES_PER_TURN / 2;
                std::nth_element(turn.begin(), middle, turn.end());
                perActor[crowd].push_back(*middle * 1000 / CROWDS[crowd]);
            }
            growths.push_back(perActor.back().back() / perActor.front().back());
        }
    });

    Figures figures;
    int blows = 0;
    for (std::size_t crowd = 0; crowd < crowds.size(); ++crowd) {
        blows += crowds[crowd]->blows();
        figures.push_back(
            {platform::format("one of %s actors, a frame", CROWDS[crowd]), median(perActor[crowd]), "us"});
    }
    figures.push_back({"cost of an actor among 1000, to one among 10", median(growths), "x", MOST_GROWTH});
    figures.push_back({"blows raised", static_cast<double>(blows)});
    figures.push_back({"allocations", static_cast<double>(allocations), "", 0});
    return figures;
}

const Measurement ACTORS("actors", measure);

} // namespace
} // namespace tools::bench
