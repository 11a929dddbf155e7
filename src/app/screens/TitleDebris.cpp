/*
 * Throws images up from a fixed pool and flies each until it is back at the height it left from.
 * burst() claims spare tokens and staggers their start times, advanceTime() moves those whose time
 * has come, and a token frees itself once it has landed. A non-null row marks a token as taken.
 */
#include "app/screens/TitleDebris.h"

#include "app/game/Game.h"
#include "framework/core/AssetManager.h"
#include "platform/core/Reversed.h"
#include "platform/display/Image.h"

namespace app {
namespace {

constexpr double GRAVITY = 1600;
constexpr double STAGGER_SECONDS = 0.025;

} // namespace

TitleDebris::TitleDebris() {
    for (Token& token : tokens_) {
        token.image = add<platform::Image>(framework::texture(ATLAS_1, "game_title_debris_0"));
        token.image->alignPivot();
    }
    clear();
}

void TitleDebris::burst(std::span<const TokenParameters> rows) {
    double startTime = Game::instance().time().time();
    for (const TokenParameters& row : platform::reversed(rows)) {
        const auto token =
            std::find_if(tokens_.begin(), tokens_.end(), [](const Token& t) { return !t.row; });
        if (token == tokens_.end()) {
            return;
        }
        // Points into the caller's rows and is read again during the flight, so the rows must
        // outlive it.
        token->row = &row;
        // The climb lasts speed / GRAVITY and the fall as long: a vertical velocity of -800 gives
        // 2 * 800 / 1600 = 1 second.
        token->flight = {{row.x, 0}, row.velocity, GRAVITY, 2 * std::abs(row.velocity.y) / GRAVITY};
        token->startTime = startTime;
        token->elapsed = 0;
        startTime += STAGGER_SECONDS;
    }
}

void TitleDebris::advanceTime(double seconds) {
    for (Token& token : tokens_) {
        if (token.row && Game::instance().time().time() >= token.startTime) {
            token.advanceTime(seconds);
        }
    }
}

void TitleDebris::Token::advanceTime(double seconds) {
    // Tested before the step, so the final position is still shown until the next call, and a
    // flight of zero duration never reaches the division below.
    const bool landed = elapsed >= flight.duration;
    image->setVisible(!landed);
    if (landed) {
        row = nullptr;
        return;
    }
    elapsed = std::min(elapsed + seconds, flight.duration);
    image->setPosition(flight.at(elapsed));
    image->setScale(row->scale);
    image->setRotation(std::lerp(row->startRotation, row->endRotation, elapsed / flight.duration));
}

void TitleDebris::clear() {
    for (Token& token : tokens_) {
        token.row = nullptr;
        token.image->setVisible(false);
    }
}

} // namespace app
