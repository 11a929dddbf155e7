#pragma once

#include "animation/Transform.h"
#include "platform/core/Geometry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace animation {

/// Pivots are shares of an image's size, from its left and bottom edges. This one is the top left corner.
inline constexpr platform::Point DEFAULT_PIVOT{0, 1};

/// One pose of a bone or an image. Times are whole milliseconds.
///
/// What blending reads in every frame fills the first line of memory, and a key's neighbours are the keys
/// beside it in its timeline's vector, so that a key and its partner are two lines side by side.
struct alignas(64) Key {
    int time = 0;
    int spin = 1;
    /// Whether it has neighbours in its timeline, which does not wrap, and whether they differ from it.
    bool hasPrev = false;
    bool hasNext = false;
    bool prevPropsDirty = true;
    bool nextPropsDirty = true;
    bool prevPivotDirty = true;
    bool nextPivotDirty = true;
    Transform originalTransform;

    int id = 0;
    /// Object keys only. A pivot coordinate at its default stands for the file's.
    std::size_t folder = 0;
    std::size_t file = 0;
    platform::Point pivot = DEFAULT_PIVOT;

    const Key* prev() const { return hasPrev ? this - 1 : nullptr; }
    const Key* next() const { return hasNext ? this + 1 : nullptr; }
    bool arePropsEqual(const Key& other) const { return originalTransform == other.originalTransform; }
};

static_assert(offsetof(Key, id) == 64, "blending reads one line of each key");

/// The keys of one bone or one image; never empty.
struct Timeline {
    std::size_t id = 0;
    std::string name;
    bool isBone = false;
    std::vector<Key> keys;
};

/// A timeline's part in a main-line key.
struct Ref {
    static constexpr int NO_PARENT = -1;

    int id = 0;
    int parentID = NO_PARENT; ///< A position in the same main-line key's `boneRefs`.
    std::size_t timeline = 0; ///< The id of the timeline, which is its position.
    const Key* key = nullptr;
};

/// The skeleton and the drawing order from one moment on.
struct MainKey {
    int id = 0;
    int time = 0;
    std::vector<Ref> boneRefs;                    ///< Parents before their children.
    std::vector<Ref> objectRefs;                  ///< The first is at the back.
    std::vector<std::size_t> timelineIDsToRemove; ///< The images that are hidden here.
};

/// One animation of a document. Its parts point at one another, so it can be moved but not copied.
struct AnimationData {
    AnimationData() = default;
    AnimationData(AnimationData&&) = default;
    AnimationData& operator=(AnimationData&&) = default;

    std::string name;
    int totalTime = 0;
    bool loop = true;
    std::vector<Timeline> timelines;
    std::vector<MainKey> mainKeys; ///< In time order, from 0 to at least `totalTime`.
};

} // namespace animation
