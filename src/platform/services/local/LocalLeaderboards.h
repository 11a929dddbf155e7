#pragma once

#include "platform/services/GameCenter.h"
#include "platform/services/NativeContext.h"
#include "platform/services/local/StandIn.h"

namespace platform {

/// A leaderboard of this device's own best scores, which the player has to join first.
class LocalLeaderboard : public StandIn {
public:
    static constexpr std::size_t MAX_SCORES = 20;

    using StandIn::StandIn;

    bool joined() const;
    /// The best first.
    std::vector<int> scores() const;
    /// Every score that the game has submitted since it started, kept or not, joined or not.
    const std::vector<int>& sent() const { return sent_; }

protected:
    /// Asks only if the player has not joined yet.
    void join(const Phrase& question, const Phrase& yes, OutcomeHandler handler);
    void submit(int score, OutcomeHandler handler);
    void showScores();

private:
    bool keep(int score);

    std::vector<int> sent_;
};

/// The native side of the Android leaderboard extension. Joining is accepting its terms.
class LocalScoreService final : public NativeContext, public LocalLeaderboard {
public:
    static constexpr std::string_view EXTENSION_ID = "com.tarnwick.ane.scoreloop";

    explicit LocalScoreService(Host& host) : LocalLeaderboard(host, "leaderboard") {}

    Json call(std::string_view function, const Json& arguments) override;

private:
    OutcomeHandler reporting(const char* success, const char* failure);
};

/// Joining is signing in. When it refuses, its requests throw.
class LocalGameCenter final : public GameCenter, public LocalLeaderboard {
public:
    explicit LocalGameCenter(Host& host) : LocalLeaderboard(host, "game-center") {}

    bool isSupported() const override { return available(); }
    void initialize() override { trace("initialize"); }
    void dispose() override { trace("dispose"); }
    bool isAuthenticated() const override { return available() && joined(); }
    Subscription authenticate(OutcomeHandler handler) override;
    Subscription reportScore(double score, std::string_view category, OutcomeHandler handler) override;
    void showLeaderboards() override;

private:
    void requireWilling() const;
};

} // namespace platform
