#pragma once

#include "platform/core/Random.h"
#include "soak/monkey/Invariants.h"

#include <iosfwd>
#include <set>

namespace tools::soak {

/// One seeded stretch of the monkey: a device with a build and a save, through any number of launches.
///
/// Whatever goes wrong throws std::runtime_error, saying where the game stood.
class Session {
public:
    /// The seed picks everything, the build by its remainder. Each move is told to `diary`, if there is one.
    explicit Session(std::uint64_t seed, std::ostream* diary = nullptr);
    /// The same, starting from this content of the storage file.
    Session(std::uint64_t seed, const std::string& storageFile);

    /// Makes random moves for at least that many frames, and then goes home.
    void play(int frames);
    /// Returns to the main menu as a player would, and sees that it can be used.
    void goHome();

    int frames() const { return frames_; }
    int launches() const { return launches_; }
    int homecomings() const { return homecomings_; }
    const std::set<std::string>& visitedStates() const { return visited_; }

    // For the moves.

    platform::Random& dice() { return dice_; }
    player::Player& player() { return *player_; }
    platform::HeadlessHost& host() { return player_->host(); }
    /// Checked frames, some of which are drawn. A length of 0 is the usual one.
    void step(int count = 1, double seconds = 0);
    /// Ends the application where it stands, and starts it again with the same files, or with another save.
    void relaunch(nlohmann::json save = nullptr);
    void tell(const std::string& line);

private:
    void stepTowardsHome();
    std::string whereabouts() const;

    platform::Random dice_;
    std::ostream* diary_ = nullptr;
    StrictRenderer renderer_;
    player::Setup setup_;
    std::unique_ptr<player::Player> player_;
    Invariants invariants_;
    int frames_ = 0;
    int launches_ = 0;
    int homecomings_ = 0;
    std::set<std::string> visited_;
};

} // namespace tools::soak
