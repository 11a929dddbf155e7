#pragma once

#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "platform/data/Zip.h"
#include "platform/display/TextureAtlas.h"

namespace platform {
class AppFiles;
}

namespace framework {

/// One zip archive of cfg/assets.xml, with those of its entries that have been decoded so far.
class AssetLibrary {
public:
    explicit AssetLibrary(const pugi::xml_node& element);

    const std::string& name() const { return name_; }
    void setContentScale(double scale) { contentScale_ = scale; }

    void load(const platform::AppFiles& files);
    void unload();
    /// Whether it is loaded and lists the entry. The getters below require that.
    bool holds(std::string_view name) const { return archive_ && entries_.contains(name); }

    platform::Bytes bytes(std::string_view name);
    const platform::Json& amf(std::string_view name);
    const platform::TextureAtlas& atlas(std::string_view name, platform::Renderer& renderer);
    const pugi::xml_node& xml(std::string_view name);

private:
    struct Decoded {
        std::shared_ptr<const platform::Json> amf;
        std::unique_ptr<platform::TextureAtlas> atlas;
        std::unique_ptr<pugi::xml_document> xml;
    };

    struct Entry {
        std::string file;
        std::string definitionFile; ///< Of an atlas.
        bool compressed = false;
        Decoded decoded;
    };

    Entry& entry(std::string_view name) { return entries_.find(name)->second; }
    pugi::xml_document readXml(const std::string& file) const;

    std::string name_;
    std::string url_;
    double contentScale_ = 1;
    std::map<std::string, Entry, std::less<>> entries_;
    std::unique_ptr<platform::Zip> archive_;
};

} // namespace framework
