/*
 * Holds back a player's commands until document and textures have both arrived, then applies them
 * to the one animation that is shown. init and applyTexturePack subscribe to what is still
 * loading, and each arrival calls becomeReady, which builds the animations, deals out images,
 * shows the first animation and runs the queue. A new texture pack takes the same path again with
 * the animations already built.
 */
#include "animation/RigletMC.h"

#include "platform/data/Format.h"

#include <stdexcept>
#include <utility>

namespace animation {

// The name is read before the pointer is moved, because `spriterName_` is declared first.
RigletMC::RigletMC(std::shared_ptr<ScmlData> scmlData, Callback onReadyCallback)
    : spriterName_(scmlData->name()), scmlData_(std::move(scmlData)) {
    if (onReadyCallback)
        listen(*this, RIGLET_MC_READY, std::move(onReadyCallback));
}

void RigletMC::init(std::shared_ptr<TexturePack> texturePack) {
    if (!scmlData_->isReady())
        dataReady_ = scmlData_->on(SCML_READY, [this] { becomeReady(); });
    applyTexturePack(std::move(texturePack));
}

void RigletMC::applyTexturePack(std::shared_ptr<TexturePack> pack) {
    // A replaced pack that loads late must no longer call becomeReady.
    packReady_.cancel();
    texturePack_ = std::move(pack);
    ready_ = false;
    if (texturePack_->isReady())
        becomeReady();
    else
        packReady_ = texturePack_->on(TEXTURE_PACK_READY, [this] { becomeReady(); });
}

void RigletMC::becomeReady() {
    if (!scmlData_->isReady() || !texturePack_->isReady())
        return;
    // Built only once, so clocks, speeds and loop flags outlast a change of textures.
    if (animations_.empty()) {
        for (const AnimationData& data : scmlData_->animationDatas())
            animations_.push_back(std::make_shared<Animation>(scmlData_, data));
    }
    Animation::ImagePool pool;
    for (const auto& animation : animations_)
        animation->generateImages(texturePack_, pool);

    // Set before the queue runs, or setAnimationByName would only queue itself again.
    ready_ = true;
    show(animations_.front());
    // The queue is emptied first, so its commands run once. An unknown name that was queued throws
    // from here, and the commands after it are dropped.
    for (const Callback& command : std::exchange(commandQueue_, {}))
        command();
    dispatch(RIGLET_MC_READY);
}

void RigletMC::show(const std::shared_ptr<Animation>& animation) {
    if (current_)
        removeChild(*current_);
    current_ = animation;
    addChild(current_);
    // Claims the pooled images back from the animation shown before.
    current_->redraw();
}

// Runs the command now, keeps it for becomeReady, or drops it once disposed.
template <typename Command>
void RigletMC::whenReady(Command command) {
    if (ready_)
        command();
    else if (!disposed())
        commandQueue_.emplace_back(std::move(command));
}

void RigletMC::setAnimationByName(std::string_view name, bool playImmediately) {
    if (!ready_) {
        // The name is copied, since the caller's text may be gone when the queue runs.
        whenReady(
            [this, kept = std::string(name), playImmediately] { setAnimationByName(kept, playImmediately); });
        return;
    }
    const auto found = std::find_if(animations_.begin(), animations_.end(),
                                    [&](const auto& animation) { return animation->name() == name; });
    if (found == animations_.end())
        throw std::runtime_error(platform::format("Animation \"%s\" not found.", name));
    if (*found == current_)
        return;
    show(*found);
    if (playImmediately)
        current_->play();
}

std::vector<std::string> RigletMC::getAnimationNames() const {
    return scmlData_ ? scmlData_->animationNames() : std::vector<std::string>();
}

void RigletMC::play() {
    // `current_` is looked up when the command runs, so it follows a switch queued before it.
    whenReady([this] { current_->play(); });
}

void RigletMC::pause() {
    whenReady([this] { current_->pause(); });
}

void RigletMC::stop() {
    whenReady([this] { current_->stop(); });
}

void RigletMC::setPlaybackSpeed(double speed) {
    whenReady([this, speed] { current_->setPlaybackSpeed(speed); });
}

void RigletMC::setCurrentFrame(int frame) {
    whenReady([this, frame] { current_->setCurrentFrame(frame); });
}

void RigletMC::setLoop(bool loop) {
    whenReady([this, loop] { current_->setLoop(loop); });
}

void RigletMC::advanceTime(double seconds) {
    if (ready_ && current_->advanceTime(seconds) && onAnimationComplete_)
        onAnimationComplete_();
}

const Animation& RigletMC::askedFor(std::string_view what) const {
    if (!ready_)
        throw std::logic_error(platform::format("Cannot determine %s yet. RigletMC is not ready.", what));
    return *current_;
}

void RigletMC::dispose() {
    Container::dispose();
    unschedule();
    ready_ = false;
    // Both subscriptions call back into this object, so they must end with it.
    dataReady_.cancel();
    packReady_.cancel();
    commandQueue_.clear();
    current_.reset();
    animations_.clear();
    scmlData_.reset();
    texturePack_.reset();
}

} // namespace animation
