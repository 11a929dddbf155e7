/*
 * Throws four panels off the car by stepping their speed and position in each frame. `reset` shows
 * them at rest, `startBreaking` gives them their speeds and restarts the clock, and `update` moves
 * them until the time is up and hides them. A panel, its texture and its entry in `BLASTS` share
 * one index.
 */
#include "app/gameplay/ElevatorFront.h"

#include "platform/display/TextureAtlas.h"

namespace app {
namespace {

constexpr double RESTING_Y = -103;
constexpr double GRAVITY = 750;
constexpr double BREAK_SECONDS = 4;

struct Blast {
    double left;
    platform::Point velocity;
    double turn;   ///< Radians per second.
    double growth; ///< Scale per second.
};

constexpr std::array<Blast, ElevatorFront::PIECES> BLASTS{{
    {-350, {-50, -220}, 0.75, 0.1},
    {-152, {-10, -170}, -0.25, 0.125},
    {50, {100, -350}, -1, 0},
    {210, {50, -210}, 0.5, 0.1},
}};

} // namespace

ElevatorFront::ElevatorFront(const platform::TextureAtlas& atlas) {
    for (std::size_t i = 0; i < PIECES; ++i) {
        pieces_[i].image = add<platform::Image>(atlas.getTexture("elevator_0_front_" + std::to_string(i)));
        pieces_[i].image->alignPivot();
    }
    setVisible(false);
}

void ElevatorFront::reset() {
    breaking_ = false;
    setVisible(true);
    for (std::size_t i = 0; i < PIECES; ++i) {
        platform::Image& image = *pieces_[i].image;
        // `left` is the panel's edge while the position is that of its pivot: a texture 200 wide
        // with its left at -350 is placed at -250.
        image.setPosition(BLASTS[i].left + image.texture().width() / 2, RESTING_Y);
        image.setRotation(0);
        image.setScale(1);
    }
}

void ElevatorFront::startBreaking() {
    breaking_ = true;
    elapsed_ = 0;
    for (std::size_t i = 0; i < PIECES; ++i) {
        // Only the velocity is copied, because gravity changes it during the flight; turn and
        // growth stay constant and are read from the table.
        pieces_[i].velocity = BLASTS[i].velocity;
    }
}

void ElevatorFront::update(double deltaTime) {
    if (!breaking_) {
        return;
    }
    elapsed_ += deltaTime;
    if (elapsed_ > BREAK_SECONDS) {
        breaking_ = false;
        setVisible(false);
        return;
    }
    for (std::size_t i = 0; i < PIECES; ++i) {
        auto& [image, velocity] = pieces_[i];
        // Up is negative: a panel that starts at -220 slows by 750 a second and begins to fall
        // after about 0.29 seconds.
        velocity.y += GRAVITY * deltaTime;
        image->setPosition(image->position() + velocity * deltaTime);
        image->setRotation(image->rotation() + BLASTS[i].turn * deltaTime);
        image->setScale(image->scaleX() + BLASTS[i].growth * deltaTime);
    }
}

} // namespace app
