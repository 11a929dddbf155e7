#pragma once

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "platform/data/Bytes.h"
#include "platform/data/Record.h"
#include "platform/display/TextureAtlas.h"

namespace platform {
class Host;
}

namespace framework {

class AssetLibrary;

/// With the id of the queue that has been loaded.
inline constexpr platform::Event<int> EVENT_LIBRARIES_LOADED{"librariesLoaded"};

/// Loads the libraries of cfg/assets.xml, one a frame, and hands out their entries by name.
///
/// An entry is decoded when it is first asked for and stays valid until its library is unloaded. Asking for
/// one that no loaded library holds throws a DataError that names it, as does a damaged library.
class AssetManager : public platform::EventDispatcher, public platform::Singleton<AssetManager> {
public:
    explicit AssetManager(platform::Host& host);
    ~AssetManager() override;

    void configure(const pugi::xml_node& assets);
    /// The pixels to a design unit in the atlases of the libraries that are queued from now on.
    void setContentScale(double scale) { contentScale_ = scale; }

    int queueExternalLibraries(const std::vector<std::string>& names);
    void loadLibraryQueue(int id);
    double getLibraryQueueProgress(int id) const;
    void unloadLibraries(std::string_view name);

    bool contains(std::string_view name) const;
    /// The entry's file as it is.
    platform::Bytes getCustomDataByName(std::string_view name) const;
    const platform::Json& getAmfByName(std::string_view name) const;
    /// Plain or compressed.
    const platform::TextureAtlas& getTextureAtlasByName(std::string_view name) const;
    const pugi::xml_node& getXmlByName(std::string_view name) const;

private:
    struct Queue {
        std::vector<AssetLibrary*> libraries;
        std::size_t loaded = 0;
        bool loading = false;
    };

    AssetLibrary& library(std::string_view name) const;
    AssetLibrary* findHolder(std::string_view entry) const;
    AssetLibrary& holder(std::string_view entry) const;
    void loadNext();

    platform::Host& host_;
    double contentScale_ = 1;
    std::vector<std::unique_ptr<AssetLibrary>> libraries_;
    std::vector<Queue> queues_;
    platform::Subscription frames_;
};

const platform::TextureAtlas& atlas(std::string_view name);
const platform::Texture& texture(std::string_view atlasName, std::string_view name);
/// A decoded data file, such as "dat14". The data library is unloaded after start-up: copy what you keep.
platform::Record dataFile(std::string_view name);

} // namespace framework
