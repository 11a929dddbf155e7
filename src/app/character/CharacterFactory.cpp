/*
 * Registers a character's animations on its first load, and builds characters that pair a
 * definition with a puppet from the registry. The order of calls is init, loadCharacter,
 * createObject. Both of the latter find the definition through findData, so an unknown id loads
 * nothing, and throws on creation.
 */
#include "app/character/CharacterFactory.h"

#include "animation/ScmlParser.h"
#include "app/Constants.h"
#include "framework/core/AssetManager.h"
#include "platform/data/Amf3.h"
#include "platform/data/Format.h"

#include <nlohmann/json.hpp>

namespace app {

void CharacterFactory::init(const CharacterTable& characterData) {
    characterData_ = &characterData;
    // As long as the table, so that one bounds check in findData serves both. Before init it is
    // empty, which keeps findData from following the null table pointer.
    initializedDatas_.assign(characterData.size(), false);
}

void CharacterFactory::loadCharacter(int characterId) {
    const CharacterData* data = findData(characterId);
    if (data && !initializedDatas_[characterId]) {
        registerAnimations(data->displayData);
        initializedDatas_[characterId] = true;
    }
    dispatch(EVENT_INITIALIZATION_STEP_COMPLETE, characterId);
}

std::unique_ptr<Character> CharacterFactory::createObject(int characterId) const {
    const CharacterData* data = findData(characterId);
    if (!data)
        throw std::invalid_argument(platform::format("There is no character %s", characterId));
    return std::make_unique<Character>(*data, registry_.generateInstance(data->displayData.rigletMcId));
}

const CharacterData* CharacterFactory::findData(int characterId) const {
    // A negative id turns into a huge index and fails the check below.
    const auto index = static_cast<std::size_t>(characterId);
    return index < initializedDatas_.size() ? (*characterData_)[index].get() : nullptr;
}

void CharacterFactory::registerAnimations(const CharacterDisplayData& display) {
    auto document = std::make_shared<animation::ScmlData>(display.rigletMcId);
    // Decoded here and not by the asset manager, which would keep the object graph: megabytes for each
    // character.
    const platform::Bytes file = framework::AssetManager::instance().getCustomDataByName(display.scmlAsset);
    const platform::Json graph = platform::amf3::decode(file, display.scmlAsset);
    animation::ScmlParser::parseScml(*document, graph);
    auto pack = std::make_shared<animation::TexturePack>(display.rigletMcId, framework::atlas(ATLAS_1));
    pack->createTexturePack(*document);
    // Given away only now, because the pack is built from the document.
    registry_.addScmlData(std::move(document));
    registry_.addTexturePack(std::move(pack));
}

} // namespace app
