#include "framework/core/AudioManager.h"

#include "framework/core/AssetManager.h"
#include "platform/data/DataError.h"
#include "platform/runtime/Host.h"

#include <pugixml.hpp>
#include <utility>

namespace framework {
namespace {

constexpr double SILENCE = 0;
constexpr double FULL_LEVEL = 1;

} // namespace

AudioManager::AudioManager(platform::Host& host, AssetManager& assets)
    : host_(host), assets_(assets), settings_(host) {
    subscriptions_.add(assets, EVENT_LIBRARIES_LOADED, [this] { loadClips(); });
    subscriptions_.add(host, platform::EVENT_FRAME_STARTED, [this](double seconds) { advanceTime(seconds); });
}

void AudioManager::configure(const pugi::xml_node& audio) {
    std::size_t instanceCount = 0;
    for (const pugi::xml_node& element : audio.children()) {
        const int id = static_cast<int>(items_.size());
        Item& item = items_.emplace_back();
        item.name = element.attribute("name").value();
        item.volumeFactor = element.attribute("volFactor").as_double(1);
        item.loop = element.attribute("loop").as_bool();
        item.minIntervalMs = element.attribute("minInterval").as_double();
        for (int left = element.attribute("cachedInstances").as_int(1); left > 0; --left) {
            item.instances.push_back(std::make_unique<AudioInstance>(host_.mixer(), id));
        }
        instanceCount += item.instances.size();
    }
    sounds_.reserve(instanceCount);
}

void AudioManager::loadClips() {
    for (Item& item : items_) {
        if (!item.clip && assets_.contains(item.name)) {
            item.clip = host_.mixer().load(assets_.getCustomDataByName(item.name), item.name);
        }
    }
}

int AudioManager::getAudioItemId(std::string_view name) const {
    const auto item =
        std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.name == name; });
    if (item == items_.end()) {
        throw platform::DataError("cfg/audio.xml has no such item", name);
    }
    return static_cast<int>(item - items_.begin());
}

AudioInstance* AudioManager::playSound(int id, double volume, double pan, double startTime) {
    if (id == NO_ITEM || !enabled_ || !soundEnabled()) {
        return nullptr;
    }
    Item& item = items_.at(id);
    if (item.lastStartMs && host_.timer() - *item.lastStartMs < item.minIntervalMs) {
        return nullptr;
    }
    AudioInstance* sound = start(id, {volume, pan, startTime, item.loop}, soundMix());
    if (sound) {
        item.lastStartMs = host_.timer();
        if (std::find(sounds_.begin(), sounds_.end(), sound) == sounds_.end()) {
            sounds_.push_back(sound);
        }
    }
    return sound;
}

void AudioManager::playMusic(int id) {
    wantedMusic_ = id;
    // A step that takes no time: without a fade time it is a whole fade, so the change is made at once.
    // Otherwise it changes only what needs no time, so a track that has not risen at all gives way at once.
    advanceMusic(fadeStep(0));
    applyMix();
}

AudioInstance* AudioManager::start(int id, platform::Mixer::Playback playback, AudioInstance::Mix mix) {
    const Item& item = items_.at(id);
    playback.volume *= item.volumeFactor;
    for (const auto& instance : item.instances) {
        if (item.clip && !instance->playing()) {
            return instance->start(*item.clip, playback, mix) ? instance.get() : nullptr;
        }
    }
    return nullptr;
}

void AudioManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    applyMix();
}

void AudioManager::setMusic(AudioSettings::Channel channel) {
    settings_.setMusic(channel);
    applyMix();
}

void AudioManager::setSound(AudioSettings::Channel channel) {
    settings_.setSound(channel);
    applyMix();
}

void AudioManager::pause() {
    inBackground_ = true;
    applyMix();
    settings_.flush();
}

void AudioManager::resume() {
    if (std::exchange(inBackground_, false)) {
        resumeLevel_ = fadeTime_ > 0 ? SILENCE : FULL_LEVEL;
        applyMix();
    }
}

// Music that is switched off is held, and takes up where it was when it is switched on again.
AudioInstance::Mix AudioManager::musicMix() const {
    const bool held = inBackground_ || !enabled_ || !musicEnabled();
    return {settings_.music().gain() * musicLevel_ * resumeLevel_, held};
}

// Sounds that are switched off run on in silence, so that whoever waits for their end still hears of it.
AudioInstance::Mix AudioManager::soundMix() const {
    return {enabled_ ? settings_.sound().gain() * resumeLevel_ : SILENCE, inBackground_};
}

void AudioManager::applyMix() {
    if (music_) {
        music_->setMix(musicMix());
    }
    for (AudioInstance* sound : sounds_) {
        sound->setMix(soundMix());
    }
}

double AudioManager::fadeStep(double seconds) const {
    return fadeTime_ > 0 ? seconds / fadeTime_ : FULL_LEVEL;
}

void AudioManager::advanceTime(double seconds) {
    const double step = fadeStep(seconds);
    const std::pair levelsBefore(musicLevel_, resumeLevel_);
    resumeLevel_ = std::min(resumeLevel_ + step, FULL_LEVEL);
    advanceMusic(step);
    if (std::pair(musicLevel_, resumeLevel_) != levelsBefore) {
        applyMix();
    }
    reportEndedSounds();
    settings_.advanceTime(seconds);
}

AudioManager::MusicPhase AudioManager::musicPhase() const {
    if (music_ && music_->itemId() != wantedMusic_) {
        return MusicPhase::FADING_OUT;
    }
    if (wantedMusic_ == NO_ITEM) {
        return MusicPhase::SILENT;
    }
    return musicLevel_ < FULL_LEVEL ? MusicPhase::FADING_IN : MusicPhase::FULL;
}

void AudioManager::advanceMusic(double step) {
    switch (musicPhase()) {
    case MusicPhase::SILENT: break;
    case MusicPhase::FADING_OUT:
        musicLevel_ = std::max(musicLevel_ - step, SILENCE);
        if (musicLevel_ == SILENCE) {
            std::exchange(music_, nullptr)->stop();
            // The wanted track, if there is one, starts in the step that silenced the last one.
            if (wantedMusic_ != NO_ITEM) {
                fadeMusicIn(step);
            }
        }
        break;
    case MusicPhase::FADING_IN:
    case MusicPhase::FULL: fadeMusicIn(step); break;
    }
}

void AudioManager::fadeMusicIn(double step) {
    musicLevel_ = std::min(musicLevel_ + step, FULL_LEVEL);
    // A track whose clip is not loaded yet, or whose instance is busy, is asked for again at each step.
    if (!music_) {
        music_ = start(wantedMusic_, {.loop = true}, musicMix());
    }
}

void AudioManager::reportEndedSounds() {
    // By index: a listener may start another sound.
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        AudioInstance& sound = *sounds_[i];
        if (sound.reachedEnd()) {
            sound.stop();
            sound.dispatch(EVENT_PLAYBACK_COMPLETE, sound);
            dispatch(EVENT_PLAYBACK_COMPLETE, sound);
        }
    }
    std::erase_if(sounds_, [](const AudioInstance* sound) { return !sound->playing(); });
}

} // namespace framework
