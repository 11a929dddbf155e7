/*
 * Reads the game's asset index, zip libraries and configuration straight from the app folder, so
 * that tests can hold the data against the program. The constructor parses assets.xml and opens
 * each library listed there; xml, regions and documents then look entries up in those archives by
 * library name. config and texts parse files under cfg anew on each call and need no instance.
 * mentions flattens the decoded data and windows.xml into one list of texts, each with the key it
 * stands under.
 */
#include "content/PackedContent.h"

#include "platform/data/Amf3.h"
#include "platform/data/DataError.h"
#include "platform/data/Xml.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using platform::Json;

// A missing file makes file_size throw, so no empty buffer is returned for it.
platform::Bytes readAppFile(const std::string& file) {
    const auto path = std::filesystem::path(GRAVESHAFT_APP_DIR) / file;
    platform::Bytes bytes(std::filesystem::file_size(path));
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

/// Also looks inside texts that hold JSON.
void collect(const Json& value, const std::string& file, const std::string& key,
             std::vector<Mention>& found) {
    // Array elements keep the key of their array: {"class": ["A", "B"]} gives two mentions under
    // "class".
    if (value.is_structured()) {
        for (const auto& member : value.items())
            collect(member.value(), file, value.is_object() ? member.key() : key, found);
    } else if (value.is_string()) {
        const std::string text = value;
        // With exceptions off, text that is no JSON gives a discarded value, which is not
        // structured and so is kept as plain text. So is "12", which parses as a bare number.
        if (const Json inner = Json::parse(text, nullptr, false); inner.is_structured())
            collect(inner, file, key, found);
        else if (!text.empty())
            found.push_back({file, key, text});
    }
}

} // namespace

PackedContent::PackedContent() : assets_(config("assets.xml")) {
    for (const pugi::xml_node library : assets().children("library")) {
        const std::string url = library.attribute("url").value();
        // A library name listed twice keeps its first archive.
        archives_.try_emplace(library.attribute("name").value(), readAppFile(url), url);
    }
}

pugi::xml_document PackedContent::config(const std::string& file) {
    return platform::parseXml(readAppFile("cfg/" + file), file);
}

std::map<std::string, std::string> PackedContent::texts(const std::string& language) {
    std::map<std::string, std::string> found;
    const pugi::xml_document document = config("text." + language + ".xml");
    for (const pugi::xpath_node& match : document.select_nodes("/text/*/*")) {
        const pugi::xml_node key = match.node();
        // The play element inside menu gets the id "menu.play".
        const std::string id = std::string(key.parent().name()) + '.' + key.name();
        // emplace refuses a repeated id, so a duplicate is reported here and neither text silently
        // wins.
        if (!found.emplace(id, key.attribute("text").value()).second)
            throw platform::DataError("is given twice in " + language, id);
    }
    return found;
}

pugi::xml_document PackedContent::xml(const std::string& library, const std::string& entry,
                                      const char* attribute) const {
    // pugixml lets a lookup go on from a missing node, so a wrong entry or attribute ends as an
    // empty file name. A wrong library throws at archives_.at below.
    const std::string file = assets()
                                 .find_child_by_attribute("name", library.c_str())
                                 .find_child_by_attribute("name", entry.c_str())
                                 .attribute(attribute)
                                 .value();
    return platform::parseXml(archive(library).read(file), file);
}

PackedContent::Names PackedContent::regions(const std::string& library, const std::string& atlas) const {
    Names names;
    const pugi::xml_document definition = xml(library, atlas, "xml");
    for (const pugi::xml_node region : definition.document_element())
        names.insert(region.attribute("name").value());
    return names;
}

std::map<std::string, Json> PackedContent::documents(const std::string& library) const {
    std::map<std::string, Json> decoded;
    for (const std::string& file : archive(library).files()) {
        if (file != "dat00.dat")
            decoded[file] = platform::amf3::decode(archive(library).read(file), file);
    }
    return decoded;
}

std::vector<Mention> PackedContent::mentions() const {
    std::vector<Mention> found;
    for (const auto& [file, document] : documents("library_data"))
        collect(document, file, "", found);
    const pugi::xml_document windows = config("windows.xml");
    // The XPath takes the attributes of every element at any depth. Going through collect drops
    // empty values and opens those that hold JSON.
    for (const pugi::xpath_node& match : windows.select_nodes("//@*"))
        collect(match.attribute().value(), "windows.xml", match.attribute().name(), found);
    return found;
}
