/*
 * Throws coin images from a fixed set that is made once and reused. burst() gives pooled tokens a
 * flight and a staggered start time, and update() moves them by the run's clock. A token goes from
 * POOLED to THROWN to LANDED and back, and its image shows only from its start time until its
 * release.
 */
#include "app/gameplay/CoinBursts.h"

#include "platform/core/Numbers.h"
#include "platform/display/TextureAtlas.h"

namespace app {

using platform::Point;

namespace {

constexpr double STAGGER_SECONDS = 0.1;
constexpr Point LAUNCH_OFFSET{0, -20};
constexpr Point SLOWEST{40, -500};
constexpr Point FASTEST{80, -700};
constexpr double COIN_GRAVITY = 2 * G;
constexpr double TURN = 3 * platform::PI;

} // namespace

CoinBursts::CoinBursts(RunContext run) : run_(run) {
    for (GToken& token : tokens_) {
        token.image =
            run.field.elevator().add<platform::Image>(run.atlas.getTexture("standard_currency_icon_2"));
        token.image->alignPivot();
    }
    clear();
}

void CoinBursts::burst(Point origin, int count) {
    int thrown = 0;
    for (GToken& token : tokens_) {
        if (thrown < count && token.phase == GToken::Phase::POOLED) {
            // The count grows only when a coin is thrown, so the third coin starts 0.2 seconds
            // after the first, whatever busy tokens lie between them.
            launch(token, origin + LAUNCH_OFFSET, run_.clocks.now() + STAGGER_SECONDS * thrown++);
        }
    }
}

void CoinBursts::launch(GToken& token, Point origin, double startTime) {
    const double draw = run_.random.next();
    const int side = draw > 0.5 ? 1 : -1;
    // One draw sets both side and speed: 0.75 gives (70, -650), and 0.25 gives (50, -550) mirrored
    // to -50. The flight lasts until the coin is back at its launch height.
    const Point velocity = SLOWEST + (FASTEST - SLOWEST) * draw;
    token.flight = {origin, {velocity.x * side, velocity.y}, COIN_GRAVITY, -2 * velocity.y / COIN_GRAVITY};
    token.turn = side * TURN;
    token.startTime = startTime;
    token.phase = GToken::Phase::THROWN;
}

void CoinBursts::update() {
    const double now = run_.clocks.now();
    for (GToken& token : tokens_) {
        // Released one update after landing, so that the coin is seen once at its end point.
        if (token.phase == GToken::Phase::LANDED) {
            release(token);
        } else if (token.phase == GToken::Phase::THROWN && now >= token.startTime) {
            fly(token, now - token.startTime);
        }
    }
}

void CoinBursts::fly(GToken& token, double seconds) {
    const double duration = token.flight.duration;
    const bool landed = seconds >= duration;
    token.image->setVisible(true);
    // Time is capped at the duration, so a late frame cannot carry the coin past its end. The full
    // turn is one and a half rounds, so a landed coin is set upright.
    token.image->setPosition(token.flight.at(std::min(seconds, duration)));
    token.image->setRotation(landed ? 0 : token.turn * seconds / duration);
    if (landed) {
        token.phase = GToken::Phase::LANDED;
    }
}

void CoinBursts::clear() {
    for (GToken& token : tokens_) {
        release(token);
    }
}

void CoinBursts::release(GToken& token) {
    token.phase = GToken::Phase::POOLED;
    token.image->setVisible(false);
}

} // namespace app
