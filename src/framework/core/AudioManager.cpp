#include "framework/core/AudioManager.h"

#include "framework/core/AssetManager.h"
#include "platform/data/DataError.h"
#include "platform/runtime/Host.h"

#include <pugixml.hpp>
#include <utility>

namespace framework {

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
            item.clip = host_.mixer().load(assets_.getCustomDataByName(item.name));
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
    advanceMusic(fadeTime_ > 0 ? 0 : 1);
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
    suspended_ = true;
    applyMix();
    settings_.flush();
}

void AudioManager::resume() {
    if (std::exchange(suspended_, false)) {
        resumeFade_ = fadeTime_ > 0 ? 0 : 1;
        applyMix();
    }
}

AudioInstance::Mix AudioManager::musicMix() const {
    return {settings_.music().gain() * musicFade_ * resumeFade_, suspended_ || !enabled_ || !musicEnabled()};
}

// Sounds that are switched off run on in silence, so that whoever waits for their end still hears of it.
AudioInstance::Mix AudioManager::soundMix() const {
    return {enabled_ ? settings_.sound().gain() * resumeFade_ : 0, suspended_};
}

void AudioManager::applyMix() {
    if (music_) {
        music_->setMix(musicMix());
    }
    for (AudioInstance* sound : sounds_) {
        sound->setMix(soundMix());
    }
}

void AudioManager::advanceTime(double seconds) {
    const double fadeStep = fadeTime_ > 0 ? seconds / fadeTime_ : 1;
    const std::pair fadesBefore(musicFade_, resumeFade_);
    resumeFade_ = std::min(resumeFade_ + fadeStep, 1.0);
    advanceMusic(fadeStep);
    if (std::pair(musicFade_, resumeFade_) != fadesBefore) {
        applyMix();
    }
    reportEndedSounds();
    settings_.advanceTime(seconds);
}

void AudioManager::advanceMusic(double fadeStep) {
    if (music_ && music_->itemId() != wantedMusic_) {
        musicFade_ = std::max(musicFade_ - fadeStep, 0.0);
        if (musicFade_ > 0) {
            return;
        }
        std::exchange(music_, nullptr)->stop();
    }
    if (wantedMusic_ != NO_ITEM) {
        musicFade_ = std::min(musicFade_ + fadeStep, 1.0);
        if (!music_) {
            music_ = start(wantedMusic_, {.loop = true}, musicMix());
        }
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
