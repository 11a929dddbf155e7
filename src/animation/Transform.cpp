#include "animation/Transform.h"

#include "platform/core/Numbers.h"

namespace animation {
namespace {

constexpr double FULL_TURN = 360;
constexpr double PI_180 = platform::PI / 180;

double turnBetween(double from, double to, int spin) {
    const double turn = to - from;
    if (spin == 0)
        return 0;
    if (spin > 0 && turn < 0)
        return turn + FULL_TURN;
    if ((spin < 0 && turn > 0) || turn >= FULL_TURN)
        return turn - FULL_TURN;
    return turn <= -FULL_TURN ? turn + FULL_TURN : turn;
}

} // namespace

void Transform::transformLerp(const Transform& target, double tweenFactor, int spin) {
    x += (target.x - x) * tweenFactor;
    y += (target.y - y) * tweenFactor;
    angle += turnBetween(angle, target.angle, spin) * tweenFactor;
    scaleX += (target.scaleX - scaleX) * tweenFactor;
    scaleY += (target.scaleY - scaleY) * tweenFactor;
    alpha += (target.alpha - alpha) * tweenFactor;
}

void Transform::applyParentTransform(const Transform& parent) {
    const double scaledX = x * parent.scaleX;
    const double scaledY = y * parent.scaleY;
    const double sine = std::sin(parent.angle * PI_180);
    const double cosine = std::cos(parent.angle * PI_180);
    x = scaledX * cosine - scaledY * sine + parent.x;
    y = scaledX * sine + scaledY * cosine + parent.y;
    angle += parent.angle;
    scaleX *= parent.scaleX;
    scaleY *= parent.scaleY;
    alpha *= parent.alpha;
}

} // namespace animation
