#pragma once

#include "animation/ScmlData.h"
#include "animation/TexturePack.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace animation {

/// Plays one animation of a document: keeps its clock, and poses one image for each object timeline.
class Animation : public platform::Container {
public:
    /// Images that the animations of one player share, as only one of them shows at a time.
    using ImagePool = std::vector<std::shared_ptr<platform::Image>>;

    /// `data` belongs to `document`.
    Animation(std::shared_ptr<const ScmlData> document, const AnimationData& data);

    /// Must come before anything is drawn.
    void generateImages(std::shared_ptr<const TexturePack> pack, ImagePool& pool);

    /// Goes on from its clock; a one-shot that stands at its end starts over.
    void play();
    void pause() { playing_ = false; }
    /// Rewinds, but leaves the last pose on screen.
    void stop();
    /// Whether a completion report is due: on every advance of a loop, and at the end of a one-shot.
    [[nodiscard]] bool advanceTime(double seconds);
    void redraw();

    bool isPlaying() const { return playing_; }
    /// Whether it has ever reached its end as a one-shot.
    bool isComplete() const { return ended_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool originallyLooped() const { return data_.loop; }
    /// Negative plays backwards.
    double playbackSpeed() const { return speed_; }
    void setPlaybackSpeed(double speed) { speed_ = speed; }

    /// Whole milliseconds; each advance drops its fraction.
    int currentTime() const { return currentTime_; }
    int totalTime() const { return data_.totalTime; }

    /// Frames are the main-line keys.
    int numFrames() const { return static_cast<int>(data_.mainKeys.size()); }
    int currentFrame() const { return currentKeyIndex_; }
    void setCurrentFrame(int frame);
    int getFrameDuration(int frame) const;
    /// The neighbours of the current frame in the direction of play, wrapping at the ends.
    const MainKey& getNextFrame() const { return frameAhead(1); }
    const MainKey& getPreviousFrame() const { return frameAhead(-1); }

private:
    /// The image of an object timeline, and the key whose texture and pivot it wears.
    struct Part {
        std::shared_ptr<platform::Image> image;
        const Key* key = nullptr;
    };

    /// How far a key has got towards its partner; without a partner it stands still.
    struct Blend {
        const Key* partner = nullptr;
        double factor = 0;
        int spin = 0;
    };

    bool forward() const { return speed_ >= 0; }
    int firstFrameIndex() const { return forward() ? 0 : numFrames() - 1; }
    int lastFrameIndex() const { return forward() ? numFrames() - 1 : 0; }
    const MainKey& mainKey(int frame) const { return data_.mainKeys.at(static_cast<std::size_t>(frame)); }
    const MainKey& frameAhead(int steps) const;
    void seek(int frame);
    void wrapClock();
    void findMainKey();

    Blend blendOf(const Key& key) const;
    Transform place(const Ref& ref, const Blend& blend) const;
    platform::Point pivotOf(const Key& key) const;
    void dress(Part& part, const Key& key, const Blend& blend);
    void poseObject(const Ref& ref, std::size_t depth);

    std::shared_ptr<const ScmlData> document_;
    const AnimationData& data_;
    std::shared_ptr<const TexturePack> pack_;
    std::vector<Part> parts_; ///< By timeline id; a bone's stays empty.
    std::vector<ParentTransform> boneTransforms_;
    int currentTime_ = 0;
    int currentKeyIndex_ = 0;
    double speed_ = 1;
    bool loop_;
    bool playing_ = false;
    bool ended_ = false;
};

} // namespace animation
