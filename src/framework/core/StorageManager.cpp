/*
 * Holds key and text pairs in memory and writes them as one JSON object through the host. Storing
 * a value only sets flags; the listener for the end of the frame does the writing, so many changes
 * in a frame cost one write. The destructor flushes whatever is still unwritten.
 */
#include "framework/core/StorageManager.h"

#include "platform/data/DataError.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

namespace framework {

StorageManager::StorageManager(platform::Host& host) : host_(host) {
    load();
    frames_ = host.on(platform::EVENT_FRAME_ENDED, [this] {
        if (storedThisFrame_) {
            flushStorage();
        }
    });
}

StorageManager::~StorageManager() {
    flushStorage();
}

void StorageManager::load() {
    try {
        if (const auto text = host_.stores().read(FILE_NAME)) {
            // Valid JSON of the wrong shape, such as a number as a value, throws from get_to() and
            // also counts as damage. A file that is absent does not: the storage just starts
            // empty.
            nlohmann::json::parse(*text).get_to(values_);
        }
    } catch (const platform::DataError&) {
        damaged_ = true;
    } catch (const nlohmann::json::exception&) {
        damaged_ = true;
    }
}

std::string StorageManager::location() const {
    return host_.stores().location(FILE_NAME);
}

std::optional<std::string> StorageManager::getValue(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void StorageManager::storeValue(std::string_view key, std::string text) {
    values_[std::string(key)] = std::move(text);
    unwritten_ = true;
    storedThisFrame_ = true;
}

void StorageManager::flushStorage() {
    // Cleared even if the write fails, so a failing disk is not retried every frame. unwritten_
    // stays true, and the next frame that stores something, or an explicit flush, tries again.
    storedThisFrame_ = false;
    if (unwritten_ && !damaged_) {
        unwritten_ = !host_.store(FILE_NAME, nlohmann::json(values_).dump());
    }
}

} // namespace framework
