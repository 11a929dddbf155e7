/*
 * Looks up documents and texture packs by name and joins one of each into a player. Both kinds go
 * through the same templates over vectors of shared entries, so players made from one entry share
 * its loaded data. Entries need not be ready when a player is made, as it waits for them itself.
 */
#include "animation/RigletMCFactory.h"

#include "animation/ScmlData.h"
#include "platform/data/Format.h"

#include <stdexcept>

namespace animation {
namespace {

template <typename T>
using Entries = std::vector<std::shared_ptr<T>>;

// A linear search that gives null when no entry has the name.
template <typename T>
std::shared_ptr<T> findEntry(const Entries<T>& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry->name() == name; });
    return found == entries.end() ? nullptr : *found;
}

template <typename T>
void addEntry(Entries<T>& entries, std::shared_ptr<T> entry, std::string_view kind) {
    // Names are unique within one kind only. A document and a pack may share one, which
    // generateInstance relies on by default.
    if (findEntry(entries, entry->name())) {
        throw std::runtime_error(platform::format("Cannot add %s \"%s\". A %s by that name already exists.",
                                                  kind, entry->name(), kind));
    }
    entries.push_back(std::move(entry));
}

template <typename T>
std::vector<std::string> namesOf(const Entries<T>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry->name());
    return names;
}

} // namespace

void RigletMCFactory::addScmlData(std::shared_ptr<ScmlData> data) {
    addEntry(datas_, std::move(data), "ScmlData");
}

void RigletMCFactory::addTexturePack(std::shared_ptr<TexturePack> pack) {
    addEntry(packs_, std::move(pack), "TexturePack");
}

std::shared_ptr<RigletMC> RigletMCFactory::generateInstance(std::string_view name,
                                                            RigletMC::Callback onReadyCallback,
                                                            std::string_view altTexturePack) const {
    // Without an alternative, "hero" pairs the document "hero" with the pack "hero".
    const std::string_view packName = altTexturePack.empty() ? name : altTexturePack;
    auto data = getScmlData(name);
    auto pack = getTexturePack(packName);
    // Both are checked before anything is built, and a missing document is reported first.
    if (!data)
        throw std::runtime_error(platform::format("SCMLData %s did not exist.", name));
    if (!pack)
        throw std::runtime_error(platform::format("TexturePack \"%s\" did not exist.", packName));

    auto instance = std::make_shared<RigletMC>(std::move(data), std::move(onReadyCallback));
    // If both are loaded, init makes the player ready before it returns, so the callback has to be
    // in place by now.
    instance->init(std::move(pack));
    return instance;
}

std::shared_ptr<ScmlData> RigletMCFactory::getScmlData(std::string_view name) const {
    return findEntry(datas_, name);
}

std::shared_ptr<TexturePack> RigletMCFactory::getTexturePack(std::string_view name) const {
    return findEntry(packs_, name);
}

std::vector<std::string> RigletMCFactory::getScmlDataNames() const {
    return namesOf(datas_);
}

std::vector<std::string> RigletMCFactory::getTexturePackNames() const {
    return namesOf(packs_);
}

} // namespace animation
