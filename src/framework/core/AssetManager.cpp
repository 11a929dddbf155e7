/*
 * Keeps the configured libraries and numbered queues of them, and loads from a queue a step at a
 * time as frames start. A queue is first made, then started by its id; its end is announced by an
 * event. Requests for entries go to the first loaded library that lists the name, which does the
 * decoding.
 */
#include "framework/core/AssetManager.h"

#include "framework/core/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/runtime/Host.h"

namespace framework {

AssetManager::AssetManager(platform::Host& host)
    : host_(host), frames_(host.on(platform::EVENT_FRAME_STARTED, [this] { loadNext(); })) {}

// Defined here because the header only declares `AssetLibrary`, and destroying the owned libraries
// needs the full type.
AssetManager::~AssetManager() = default;

void AssetManager::configure(const pugi::xml_node& assets) {
    for (const pugi::xml_node& element : assets.children("library")) {
        libraries_.push_back(std::make_unique<AssetLibrary>(element));
    }
}

// The id is the index in `queues_`, so queues are never removed. An unknown name throws before the
// queue is added. The raw pointers stay good as `libraries_` grows, since each library is a
// separate heap object.
int AssetManager::queueExternalLibraries(const std::vector<std::string>& names) {
    Queue queue;
    for (const std::string& name : names) {
        queue.libraries.push_back(&library(name));
        queue.libraries.back()->setContentScale(contentScale_);
    }
    queues_.push_back(std::move(queue));
    return static_cast<int>(queues_.size()) - 1;
}

// Starting a finished queue again loads nothing, as its count is not reset: it only sends the
// event once more. To reload an unloaded library, queue it anew.
void AssetManager::loadLibraryQueue(int id) {
    queues_.at(id).loading = true;
}

double AssetManager::getLibraryQueueProgress(int id) const {
    const Queue& queue = queues_.at(id);
    // An empty queue counts as done, which also avoids dividing zero by zero.
    return queue.libraries.empty() ? 1 : static_cast<double>(queue.loaded) / queue.libraries.size();
}

void AssetManager::unloadLibraries(std::string_view name) {
    library(name).unload();
}

// Of several started queues, the one with the lowest id goes first. The event takes a frame of its
// own: with two libraries, frames one and two load them and frame three reports the queue, though
// progress already reads 1 after frame two.
void AssetManager::loadNext() {
    const auto queue = std::find_if(queues_.begin(), queues_.end(), [](const Queue& q) { return q.loading; });
    if (queue == queues_.end()) {
        return;
    }
    const int id = static_cast<int>(queue - queues_.begin());
    if (queue->loaded < queue->libraries.size()) {
        queue->libraries[queue->loaded++]->load(host_.files());
    } else {
        queue->loading = false;
        // Comes last, with the flag cleared and the id copied, because a listener may add a queue,
        // which can move `queues_` and invalidate the iterator.
        dispatch(EVENT_LIBRARIES_LOADED, id);
    }
}

bool AssetManager::contains(std::string_view name) const {
    return findHolder(name) != nullptr;
}

platform::Bytes AssetManager::getCustomDataByName(std::string_view name) const {
    return holder(name).bytes(name);
}

const platform::Json& AssetManager::getAmfByName(std::string_view name) const {
    return holder(name).amf(name);
}

const platform::TextureAtlas& AssetManager::getTextureAtlasByName(std::string_view name) const {
    return holder(name).atlas(name, host_.renderer());
}

const pugi::xml_node& AssetManager::getXmlByName(std::string_view name) const {
    return holder(name).xml(name);
}

AssetLibrary& AssetManager::library(std::string_view name) const {
    for (const auto& candidate : libraries_) {
        if (candidate->name() == name) {
            return *candidate;
        }
    }
    throw platform::DataError("cfg/assets.xml has no such library", name);
}

// Goes by the order of configuration, so when two loaded libraries list the same name, the earlier
// one wins.
AssetLibrary* AssetManager::findHolder(std::string_view entry) const {
    for (const auto& candidate : libraries_) {
        if (candidate->holds(entry)) {
            return candidate.get();
        }
    }
    return nullptr;
}

AssetLibrary& AssetManager::holder(std::string_view entry) const {
    AssetLibrary* found = findHolder(entry);
    if (!found) {
        throw platform::DataError("no loaded library has this entry", entry);
    }
    return *found;
}

const platform::TextureAtlas& atlas(std::string_view name) {
    return AssetManager::instance().getTextureAtlasByName(name);
}

const platform::Texture& texture(std::string_view atlasName, std::string_view name) {
    return atlas(atlasName).getTexture(name);
}

platform::Record dataFile(std::string_view name) {
    return AssetManager::instance().getAmfByName(name);
}

} // namespace framework
