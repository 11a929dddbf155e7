#pragma once

#include "animation/Animation.h"
#include "platform/tween/TweenScheduler.h"

namespace animation {

inline constexpr platform::Event<> RIGLET_MC_READY{"rigletMCReady"};

/// A puppet on the display list: it holds every animation of a document and shows one of them.
///
/// Until both its document and its textures are ready, commands wait in order and time stands still.
class RigletMC : public platform::Container, public platform::Animatable {
public:
    using Callback = std::function<void()>;

    explicit RigletMC(std::shared_ptr<ScmlData> scmlData, Callback onReadyCallback = {});

    void init(std::shared_ptr<TexturePack> texturePack);
    /// Dresses it in other textures, as soon as they are ready.
    void applyTexturePack(std::shared_ptr<TexturePack> pack);
    bool isReady() const { return ready_; }

    /// Shows that animation at its own clock; naming the current one does nothing. Throws for an unknown
    /// name.
    void setAnimationByName(std::string_view name, bool playImmediately = true);
    std::vector<std::string> getAnimationNames() const;
    /// Null until it has been ready.
    Animation* currentAnimation() const { return current_.get(); }

    /// These act on the current animation alone.
    void play();
    void pause();
    void stop();
    void setPlaybackSpeed(double speed);
    void setCurrentFrame(int frame);
    void setLoop(bool loop);
    void advanceTime(double seconds) override;

    bool isPlaying() const { return ready_ && current_->isPlaying(); }
    bool isComplete() const { return ready_ && current_->isComplete(); }
    bool loop() const { return ready_ && current_->loop(); }
    int currentFrame() const { return ready_ ? current_->currentFrame() : 1; }

    /// These throw while it is not ready.
    double playbackSpeed() const { return askedFor("playbackSpeed").playbackSpeed(); }
    bool originallyLooped() const { return askedFor("originallyLooped").originallyLooped(); }
    int numFrames() const { return askedFor("numFrames").numFrames(); }
    int getFrameDuration(int frame) const { return askedFor("frame duration").getFrameDuration(frame); }

    /// Called last in every advance of a loop, and in the advance that ends a one-shot. It may stop, switch
    /// and start animations.
    void setOnAnimationCompleteCallback(Callback callback) { onAnimationComplete_ = std::move(callback); }

    const std::string& spriterName() const { return spriterName_; }
    const ScmlData* scmlData() const { return scmlData_.get(); }
    const TexturePack* texturePack() const { return texturePack_.get(); }

    void dispose() override;

private:
    template <typename Command>
    void whenReady(Command command);
    void becomeReady();
    void show(const std::shared_ptr<Animation>& animation);
    const Animation& askedFor(std::string_view what) const;

    std::string spriterName_;
    std::shared_ptr<ScmlData> scmlData_;
    std::shared_ptr<TexturePack> texturePack_;
    std::vector<std::shared_ptr<Animation>> animations_;
    std::shared_ptr<Animation> current_;
    std::vector<Callback> commandQueue_;
    Callback onAnimationComplete_;
    platform::Subscription dataReady_;
    platform::Subscription packReady_;
    bool ready_ = false;
};

} // namespace animation
