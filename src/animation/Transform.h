#pragma once

namespace animation {

/// The place of a bone or an image in the document's axes: y up, degrees counter-clockwise.
struct Transform {
    double x = 0;
    double y = 0;
    double angle = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;

    friend bool operator==(const Transform&, const Transform&) = default;

    /// Moves `tweenFactor` of the way to `target`. The angle turns counter-clockwise for a positive `spin`,
    /// clockwise for a negative one, and holds for 0.
    void transformLerp(const Transform& target, double tweenFactor, int spin);
    /// Turns a transform that is relative to `parent` into one in the parent's own space.
    void applyParentTransform(const Transform& parent);
};

} // namespace animation
