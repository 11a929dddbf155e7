/*
 * Judges the game after a frame and throws std::runtime_error with a complaint at the first rule
 * that is broken. check() looks at the log and the exit status at any time, but at possessions,
 * heroes and states only while the game is initialized and active. The state rules rest on two
 * counts of frames in a row, so one object has to follow a launch from frame to frame, and a new
 * launch needs a new one. StrictRenderer adds a rule for what is drawn.
 */
#include "soak/monkey/Invariants.h"

#include "app/character/Character.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/powerups/PowerUpManager.h"
#include "framework/construct/billing/Billing.h"
#include "framework/states/StateManager.h"

namespace tools::soak {
namespace {

using app::Game;
using app::GameplayManager;

/// Ten seconds at the highest frame rate; no transition and no countdown takes half of that.
constexpr int LONGEST_WAIT_FRAMES = 600;

void require(bool holds, const char* complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

/// Only a full disk is a reason to log an error.
void checkLog(platform::HeadlessHost& host) {
    // Taking the errors out of the journal leaves it empty, so each is judged once.
    for (const std::string& error : std::exchange(host.journal().errors, {})) {
        require(error.ends_with("No space left on device"), error.c_str());
    }
    require(host.exitStatus().value_or(EXIT_SUCCESS) == EXIT_SUCCESS, "the game gave up");
}

void checkPossessions() {
    require(Game::billing().standardCurrencyCredits() >= 0 && Game::billing().premiumCurrencyCredits() >= 0,
            "a balance is negative");
    for (const auto& powerUp : app::PowerUpManager::instance().powerUps()) {
        require(powerUp->consumableQuantity() >= 0, "the stock of a power-up is negative");
    }
    for (const app::RezKit& kit : GameplayManager::instance().rezkits()) {
        require(kit.consumableQuantity >= 0, "the stock of a rez kit is negative");
    }
    for (const app::StartAhead& start : GameplayManager::instance().startAheads()) {
        require(start.consumableQuantity >= 0, "the stock of a head start is negative");
    }
}

void checkParty() {
    const auto [left, center, right] = Game::instance().chosenCharacterIds();
    require(left != center && center != right && left != right, "a hero is chosen for two lanes");
    for (const app::Character* hero : GameplayManager::instance().playerCharacters()) {
        // A null hero is passed over. A ratio that is not a number fails too, as both comparisons
        // are false for it.
        require(!hero || (hero->healthRatio() >= 0 && hero->healthRatio() <= 1), "a health is out of range");
    }
}

} // namespace

void Invariants::check(player::Player& player) {
    checkLog(player.host());
    if (Game::instance().initialized() && player.host().active()) {
        checkPossessions();
        checkParty();
        checkStates();
    }
}

void Invariants::checkStates() {
    const framework::StateManager& states = Game::states();
    const bool inRun = states.currentStateId() == app::GAME_STATE_GAMEPLAY;
    const bool running = !GameplayManager::instance().paused();
    const bool settled = !states.transitioning();
    // Both counts are of frames in a row: one settled frame sets the first back to 0, and one
    // frame that is not in a paused run the second.
    framesInTransition_ = settled ? 0 : framesInTransition_ + 1;
    framesOfStalledRun_ = inRun && !running ? framesOfStalledRun_ + 1 : 0;

    // During a transition there may be no current state.
    require(!settled || states.currentState(), "there is no state");
    require(!settled || inRun || !running, "a run goes on behind another state");
    // A count of 599 still passes; the 600th frame in a row throws.
    require(framesInTransition_ < LONGEST_WAIT_FRAMES, "a transition never ends");
    require(framesOfStalledRun_ < LONGEST_WAIT_FRAMES, "a run stands still with nothing over it");
}

std::unique_ptr<platform::GpuTexture> StrictRenderer::createTexture(platform::PixelSource) {
    return std::make_unique<platform::GpuTexture>();
}

void StrictRenderer::draw(const platform::BatchState&, std::span<const platform::Vertex> vertices) {
    for (const platform::Vertex& vertex : vertices) {
        // An infinity or a NaN in any term stays in the sum, since even infinities of opposite
        // sign add up to NaN, so one test covers all four.
        require(std::isfinite(vertex.x + vertex.y + vertex.u + vertex.v),
                "something is drawn at no real place");
    }
}

} // namespace tools::soak
