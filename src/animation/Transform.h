#pragma once

namespace animation {

struct ParentTransform;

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
    void applyParentTransform(const ParentTransform& parent);
};

/// A bone's transform with the turn that places its children, worked out once for all of them.
struct ParentTransform {
    ParentTransform() = default;
    explicit ParentTransform(const Transform& placed);

    Transform transform;
    double sine = 0;
    double cosine = 1;
};

} // namespace animation
