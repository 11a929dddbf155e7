/*
 * Reads one archive's list of entries up front, then decodes an entry only when it is first asked
 * for. The archive must be loaded before the getters run, and they look names up unchecked, so the
 * caller tests `holds` first. Decoded results stay in the entry, and later calls return the same
 * object.
 */
#include "framework/core/AssetLibrary.h"

#include "platform/data/Amf3.h"
#include "platform/runtime/Files.h"

#include <nlohmann/json.hpp>

namespace framework {

AssetLibrary::AssetLibrary(const pugi::xml_node& element)
    : name_(element.attribute("name").value()), url_(element.attribute("url").value()) {
    for (const pugi::xml_node& child : element.children()) {
        // A name that is listed twice shares one entry, and the later element overwrites the
        // fields of the earlier.
        Entry& added = entries_[child.attribute("name").value()];
        added.file = child.attribute("file").value();
        added.definitionFile = child.attribute("xml").value();
        added.compressed = std::string_view(child.name()) == "atfTextureAtlas";
    }
}

void AssetLibrary::load(const platform::AppFiles& files) {
    archive_ = std::make_unique<platform::Zip>(files.read(url_), url_);
}

// Destroys the decoded data, so references handed out by the getters dangle. The entry list stays,
// so the library can be loaded again.
void AssetLibrary::unload() {
    archive_.reset();
    for (auto& [name, listed] : entries_) {
        listed.decoded = {};
    }
}

platform::Bytes AssetLibrary::bytes(std::string_view name) {
    return archive_->read(entry(name).file);
}

const platform::Json& AssetLibrary::amf(std::string_view name) {
    auto& value = entry(name).decoded.amf;
    if (!value) {
        value = std::make_shared<platform::Json>(platform::amf3::decode(bytes(name), name));
    }
    return *value;
}

const platform::TextureAtlas& AssetLibrary::atlas(std::string_view name, platform::Renderer& renderer) {
    Entry& listed = entry(name);
    if (!listed.decoded.atlas) {
        // Both decoders take the same arguments, so the flag from the element's name only picks
        // the function.
        const auto decode = listed.compressed ? platform::Texture::fromDds : platform::Texture::fromPng;
        listed.decoded.atlas = std::make_unique<platform::TextureAtlas>(
            std::string(name), decode(renderer, bytes(name), contentScale_), readXml(listed.definitionFile));
    }
    return *listed.decoded.atlas;
}

const pugi::xml_node& AssetLibrary::xml(std::string_view name) {
    Entry& listed = entry(name);
    if (!listed.decoded.xml) {
        listed.decoded.xml = std::make_unique<pugi::xml_document>(readXml(listed.file));
    }
    return *listed.decoded.xml;
}

pugi::xml_document AssetLibrary::readXml(const std::string& file) const {
    return platform::parseXml(archive_->read(file), file);
}

} // namespace framework
