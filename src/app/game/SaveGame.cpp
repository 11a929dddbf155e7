/*
 * Keeps the whole save as one JSON object and moves it between storage and the participants.
 * Reading accepts the stored text only if its hash equals the deciphered one stored beside it; the
 * parsed object then replaces the one in memory and goes to each participant in turn. Writing puts
 * the new sections into that same object, so a stored save has to be read before the first write,
 * or the sections that nobody writes would be lost.
 */
#include "app/game/SaveGame.h"

#include "framework/BuildConfig.h"
#include "framework/core/StorageManager.h"
#include "framework/util/Util.h"
#include "platform/data/DataError.h"
#include "platform/data/Sha256.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

using framework::StorageManager;
using platform::Json;

constexpr std::string_view GAME_SECTION = "game";

platform::Bytes hashOf(std::string_view text) {
    return platform::toBytes(platform::sha256Hex(platform::asBytes(text)));
}

/// Not an object unless both values are there, are of a sane size and agree.
Json checkedObject(const std::optional<std::string>& text, const std::optional<std::string>& sealedHash) {
    // The sizes are compared first, so that an oversized value is refused before any deciphering
    // or hashing.
    if (!text || !sealedHash || text->size() > SaveGame::MAX_TEXT_BYTES ||
        sealedHash->size() > SaveGame::MAX_SEALED_HASH_BYTES ||
        framework::decryptBlowfishSimple(*sealedHash, framework::build().cKey) != hashOf(*text)) {
        return nullptr;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // `read` has one test for every kind of failure.
    return Json::parse(*text, nullptr, false);
}

} // namespace

SaveGame::SaveGame() : object_(std::make_unique<Json>(Json::object())) {}

SaveGame::~SaveGame() = default;

void SaveGame::read(Participants participants) {
    const StorageManager& storage = StorageManager::instance();
    const auto text = storage.getValue(TEXT_KEY);
    const auto sealedHash = storage.getValue(HASH_KEY);
    // A first start: the object stays empty and no participant is called. If just one of the two
    // values is there, the check below refuses it.
    if (!text && !sealedHash && !storage.damaged()) {
        return;
    }
    Json stored = checkedObject(text, sealedHash);
    if (!stored.is_object()) {
        throw platform::DataError("the saved game is damaged. Move or delete this file to start afresh.",
                                  storage.location());
    }
    *object_ = std::move(stored);
    for (framework::SaveParticipant* participant : participants) {
        participant->readSave(*object_);
    }
}

bool SaveGame::hasGameSection() const {
    return object_->contains(GAME_SECTION);
}

platform::Record SaveGame::gameSection() const {
    return platform::Record(*object_)[GAME_SECTION];
}

void SaveGame::write(const Json& gameSection, Participants participants) {
    (*object_)[std::string(GAME_SECTION)] = gameSection;
    for (const framework::SaveParticipant* participant : participants) {
        participant->writeSave(*object_);
    }
    // The hash must be taken from the very text that is stored, so the object is dumped once and
    // both values come from that string.
    std::string text = object_->dump();
    std::string sealedHash = framework::encryptBlowfishSimple(hashOf(text), framework::build().cKey);
    StorageManager::instance().storeValue(TEXT_KEY, std::move(text));
    StorageManager::instance().storeValue(HASH_KEY, std::move(sealedHash));
}

} // namespace app
