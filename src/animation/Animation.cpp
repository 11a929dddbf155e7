/*
 * Turns a clock in milliseconds into a posed set of images. An advance moves the clock and wraps
 * or stops it, and redraw derives the rest from it: first the main-line key, then the bones, then
 * the images, each blended from its own key towards its neighbour in the direction of play. The
 * sign of the speed sets that direction. generateImages must come before the first redraw, and as
 * its images are pooled with other animations, drawing also claims back those that another has
 * taken.
 */
#include "animation/Animation.h"

#include "platform/core/Numbers.h"

namespace animation {
namespace {

using platform::Image;
using platform::Point;

constexpr double MILLISECONDS_PER_SECOND = 1000;
constexpr double RADIAN_IN_DEGREE = 0.0174532925;

} // namespace

// The document is held because `data_` only refers into it. The loop flag is copied, so setLoop
// leaves the shared document as it was.
Animation::Animation(std::shared_ptr<const ScmlData> document, const AnimationData& data)
    : document_(std::move(document)), data_(data), loop_(data.loop) {
    setName(data.name);
    reserveChildren(data.timelines.size());
    for (const MainKey& key : data.mainKeys)
        boneTransforms_.reserve(key.boneRefs.size());
}

void Animation::generateImages(std::shared_ptr<const TexturePack> pack, ImagePool& pool) {
    pack_ = std::move(pack);
    removeChildren();
    parts_.assign(data_.timelines.size(), {});

    // Images are moved out of this copy as they are taken, which leaves null behind. Two timelines
    // that start with the same texture thus get two images, while the pool keeps both for the next
    // animation.
    ImagePool unused = pool;
    for (const Timeline& timeline : data_.timelines) {
        if (timeline.isBone)
            continue;
        const Key& first = timeline.keys.front();
        const platform::Texture& texture = pack_->getTexture(first.folder, first.file);
        const auto match = std::find_if(unused.begin(), unused.end(), [&](const auto& image) {
            return image && image->texture() == texture;
        });
        parts_[timeline.id].image =
            match == unused.end() ? pool.emplace_back(std::make_shared<Image>(texture)) : std::move(*match);
    }
}

void Animation::play() {
    // Backwards the end is frame 0, so with a negative speed a one-shot at frame 0 first jumps to
    // its last key.
    if (!loop_ && currentKeyIndex_ == lastFrameIndex())
        seek(firstFrameIndex());
    playing_ = true;
}

void Animation::stop() {
    playing_ = false;
    seek(0);
}

bool Animation::advanceTime(double seconds) {
    if (!playing_ || speed_ == 0)
        return false;
    currentTime_ = platform::toInt(currentTime_ + seconds * MILLISECONDS_PER_SECOND * speed_);
    if (loop_) {
        wrapClock();
    } else if (forward() ? currentTime_ >= data_.totalTime : currentTime_ <= 0) {
        seek(lastFrameIndex());
        playing_ = false;
        ended_ = true;
    }
    redraw();
    // A one-shot gets this far only while playing, so if it no longer plays, this very advance
    // ended it.
    return loop_ || !playing_;
}

void Animation::setCurrentFrame(int frame) {
    seek(std::clamp(frame, 0, numFrames() - 1));
    redraw();
}

// With keys at 0, 400 and 1000 and a length of 1000, frame 1 lasts 600 forwards and 400 backwards.
int Animation::getFrameDuration(int frame) const {
    const int time = mainKey(frame).time;
    if (forward())
        return (frame + 1 < numFrames() ? mainKey(frame + 1).time : data_.totalTime) - time;
    return time - (frame > 0 ? mainKey(frame - 1).time : 0);
}

const MainKey& Animation::frameAhead(int steps) const {
    // The count is added first because a remainder keeps its sign: of 5 frames, one step back from
    // 0 gives (0 - 1 + 5) % 5 = 4.
    return mainKey((currentKeyIndex_ + (forward() ? steps : -steps) + numFrames()) % numFrames());
}

void Animation::seek(int frame) {
    currentKeyIndex_ = frame;
    currentTime_ = mainKey(frame).time;
}

/// A lap includes its last millisecond and not its first, so a clock of exactly the length stays.
void Animation::wrapClock() {
    // At least 1, because setLoop can turn looping on for an animation of no length, and the
    // remainder needs a divisor.
    const int length = std::max(data_.totalTime, 1);
    // With a length of 1000, forwards 1001 becomes 1 and 2000 becomes 1000; backwards 0 becomes
    // 1000 and -1 becomes 999.
    if (currentTime_ > length)
        currentTime_ = forward() ? (currentTime_ - 1) % length + 1 : length;
    else if (currentTime_ <= 0 && !forward())
        currentTime_ = length + currentTime_ % length;
}

/// Forwards it is the last key at or before the clock, backwards the first at or after it.
void Animation::findMainKey() {
    const std::vector<MainKey>& keys = data_.mainKeys;
    // A binary search, which needs the keys in time order. With keys at 0, 400 and 1000 and the
    // clock at 500, forwards finds 400 and backwards 1000. Of keys with equal times, forwards
    // takes the last and backwards the first.
    const auto beyond = std::partition_point(keys.begin(), keys.end(), [this](const MainKey& key) {
        return forward() ? key.time <= currentTime_ : key.time < currentTime_;
    });
    const int index = static_cast<int>(beyond - keys.begin()) - (forward() ? 1 : 0);
    currentKeyIndex_ = std::clamp(index, 0, numFrames() - 1);
}

void Animation::redraw() {
    findMainKey();
    const MainKey& key = mainKey(currentKeyIndex_);
    for (const std::size_t hidden : key.timelineIDsToRemove) {
        if (Image& image = *parts_[hidden].image; image.parent() == this)
            image.setVisible(false);
    }
    // Keys and images lie scattered on the heap: memory is asked for those of a later part while this one
    // is posed, so that the waits overlap. Blending reads a key's first line and, going forwards, the next
    // key's; posing writes an image's first two lines.
    constexpr std::size_t AHEAD = 2;
    constexpr std::size_t LINE = 64;
    const auto askForKey = [](const Ref& ref) {
        __builtin_prefetch(ref.key);
        __builtin_prefetch(ref.key + 1);
    };
    const std::vector<Ref>& bones = key.boneRefs;
    const std::vector<Ref>& objects = key.objectRefs;
    // Filled in the order of the references, so that place finds a bone's parent here, already
    // posed for this frame.
    boneTransforms_.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (i + AHEAD < bones.size())
            askForKey(bones[i + AHEAD]);
        boneTransforms_.emplace_back(place(bones[i], blendOf(*bones[i].key)));
    }
    for (std::size_t depth = 0; depth < objects.size(); ++depth) {
        if (depth + AHEAD < objects.size()) {
            const Ref& later = objects[depth + AHEAD];
            askForKey(later);
            const auto* image = reinterpret_cast<const char*>(parts_[later.timeline].image.get());
            __builtin_prefetch(image, 1);
            __builtin_prefetch(image + LINE, 1);
        }
        poseObject(objects[depth], depth);
    }
}

Animation::Blend Animation::blendOf(const Key& key) const {
    const Key* partner = forward() ? key.next() : key.prev();
    const bool moves = forward() ? key.nextPropsDirty : key.prevPropsDirty;
    if (!partner || !moves || partner->time == key.time)
        return {};
    const double start = key.time;
    // Backwards both differences are negative: from 300 towards 100, at 250, it is -50 / -200 =
    // 0.25. The clamp keeps a key's own pose while the clock has yet to reach it.
    const double factor = std::clamp((currentTime_ - start) / (partner->time - start), 0.0, 1.0);
    // The spin of a pair is taken from its earlier key, so backwards it is the partner's, turned
    // round.
    return {partner, factor, forward() ? key.spin : -std::clamp(partner->spin, -1, 1)};
}

Transform Animation::place(const Ref& ref, const Blend& blend) const {
    Transform transform = ref.key->originalTransform;
    // Blending comes before the parent's transform, which is itself already blended.
    if (blend.partner)
        transform.transformLerp(blend.partner->originalTransform, blend.factor, blend.spin);
    if (ref.parentID != Ref::NO_PARENT)
        transform.applyParentTransform(boneTransforms_[static_cast<std::size_t>(ref.parentID)]);
    return transform;
}

/// As shares of the image from its top left corner.
Point Animation::pivotOf(const Key& key) const {
    const Point ofFile = document_->folders()[key.folder].files[key.file].pivot;
    // Each coordinate falls back by itself, and y is flipped: a default key pivot over a file
    // pivot of (0.5, 0.25) gives (0.5, 0.75).
    return {key.pivot.x == DEFAULT_PIVOT.x ? ofFile.x : key.pivot.x,
            1 - (key.pivot.y == DEFAULT_PIVOT.y ? ofFile.y : key.pivot.y)};
}

/// Brings texture and pivot up to date, which most frames have no need of.
void Animation::dress(Part& part, const Key& key, const Blend& blend) {
    Image& image = *part.image;
    // Another animation may have dressed the shared image differently, so the key is forgotten to
    // have texture and pivot set anew.
    if (image.parent() != this) {
        addChild(part.image);
        part.key = nullptr;
    }
    const bool pivotMoves = blend.partner && (forward() ? key.nextPivotDirty : key.prevPivotDirty);
    if (part.key != &key)
        image.setTexture(pack_->getTexture(key.folder, key.file));
    else if (!pivotMoves)
        return;
    part.key = &key;

    Point pivot = pivotOf(key);
    if (pivotMoves)
        pivot = pivot + (pivotOf(*blend.partner) - pivot) * blend.factor;
    image.setPivot(pivot.x * image.texture().width(), pivot.y * image.texture().height());
}

void Animation::poseObject(const Ref& ref, std::size_t depth) {
    const Blend blend = blendOf(*ref.key);
    Part& part = parts_[ref.timeline];
    // Must come before the swap, as it makes the image a child.
    dress(part, *ref.key, blend);

    Image& image = *part.image;
    // The places below this depth are settled, and as a main-line key shows no image twice, the
    // swap leaves them alone.
    if (children()[depth] != part.image)
        swapChildren(*children()[depth], image);

    const Transform transform = place(ref, blend);
    image.setVisible(true);
    image.setPosition(transform.x, -transform.y);
    image.setScale(transform.scaleX, transform.scaleY);
    image.setRotation(-transform.angle * RADIAN_IN_DEGREE);
    image.setAlpha(transform.alpha);
}

} // namespace animation
