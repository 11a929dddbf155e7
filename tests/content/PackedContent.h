#pragma once

#include "platform/data/Json.h"
#include "platform/data/Zip.h"

#include <pugixml.hpp>

#include <map>
#include <set>

/// A text found in the data or in cfg/windows.xml, which may name something elsewhere.
struct Mention {
    std::string file;
    /// The key or attribute that it stands under.
    std::string key;
    std::string text;
};

/// The runnable folder's libraries and configuration, read without any of the game's own loaders.
class PackedContent {
public:
    using Names = std::set<std::string>;

    static constexpr const char* LANGUAGES[] = {"en", "es", "pt"};
    static constexpr const char* GRAPHICS_LIBRARIES[] = {"library_graphics_low", "library_graphics_med",
                                                         "library_graphics_high", "library_graphics_browser"};

    PackedContent();

    static pugi::xml_document config(const std::string& file);
    /// By text id.
    static std::map<std::string, std::string> texts(const std::string& language);

    pugi::xml_node assets() const { return assets_.document_element(); }
    const platform::Zip& archive(const std::string& library) const { return archives_.at(library); }
    /// The XML file that `attribute` of a library's entry names.
    pugi::xml_document xml(const std::string& library, const std::string& entry, const char* attribute) const;
    Names regions(const std::string& library, const std::string& atlas) const;
    /// The decoded AMF3 files of a library, by file name.
    std::map<std::string, platform::Json> documents(const std::string& library) const;
    std::vector<Mention> mentions() const;

private:
    pugi::xml_document assets_;
    std::map<std::string, platform::Zip> archives_;
};
