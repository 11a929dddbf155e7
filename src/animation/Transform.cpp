/*
 * Interpolates transforms between two poses and composes a child's transform with its parent's.
 * The composing overload that takes a plain Transform builds a ParentTransform first, so a caller
 * with several children of one bone can build it once and spare the repeated sine and cosine.
 */
#include "animation/Transform.h"

#include "platform/core/Numbers.h"

namespace animation {
namespace {

constexpr double FULL_TURN = 360;
constexpr double PI_180 = platform::PI / 180;

// Gives the signed degrees to turn. From 350 to 10 the plain difference is -340: a positive spin
// makes it 20, a negative one leaves it at -340.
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

ParentTransform::ParentTransform(const Transform& placed)
    : transform(placed), sine(std::sin(placed.angle * PI_180)), cosine(std::cos(placed.angle * PI_180)) {}

void Transform::applyParentTransform(const Transform& parent) {
    applyParentTransform(ParentTransform(parent));
}

void Transform::applyParentTransform(const ParentTransform& turned) {
    const Transform& parent = turned.transform;
    // The offset is scaled along the parent's axes before it is turned. Both products are taken
    // first because x is overwritten before y is worked out.
    const double scaledX = x * parent.scaleX;
    const double scaledY = y * parent.scaleY;
    x = scaledX * turned.cosine - scaledY * turned.sine + parent.x;
    y = scaledX * turned.sine + scaledY * turned.cosine + parent.y;
    angle += parent.angle;
    scaleX *= parent.scaleX;
    scaleY *= parent.scaleY;
    alpha *= parent.alpha;
}

} // namespace animation
