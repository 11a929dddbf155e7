/*
 * Builds small puppets in memory, so that a test needs no animation or image files. Slides go into
 * a document, the document is parsed into ScmlData, a texture pack is created for that data from
 * the shared atlas, and the pack initialises a RigletMC. A test may call the stages one by one or
 * run them all with make(). The atlas and the renderer behind it are members, so they live as long
 * as the fixture that holds them.
 */
#pragma once

#include "animation/RigletMCFactory.h"
#include "animation/ScmlParser.h"
#include "platform/data/Bitmap.h"
#include "platform/display/TextureAtlas.h"
#include "platform/headless/CountingRenderer.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace animation {

/// An atlas of two images, and documents that use them: file 0 is 40 x 20 and pivots on its centre, file 1
/// is 10 x 30 and pivots on its top left corner.
class TestPuppet {
public:
    /// An animation of one image that moves one pixel to the right in each millisecond.
    static platform::Json slide(const std::string& name, int length, bool loops) {
        auto animation = platform::Json::parse(R"({
            "timeline": {"key": [{"object": {}}, {"object": {}}]},
            "mainline": {"key": {"object_ref": {}}}})");
        animation["@name"] = name;
        animation["@looping"] = loops ? "true" : "false";
        auto& last = animation["timeline"]["key"][1];
        // The chain gives one text to the end key's x, to its time and to the animation's length:
        // a length of 500 puts the image at x = 500 after 500 ms.
        animation["@length"] = last["@time"] = last["object"]["@x"] = std::to_string(length);
        return animation;
    }

    static platform::Json document(const platform::Json& animations) {
        auto document = platform::Json::parse(R"({"spriter_data": {"folder": {"file": [
            {"@name": "body/arm.png", "@pivot_x": "0.5", "@pivot_y": "0.5"}, {"@name": "head.old.png"}]}}})");
        document["spriter_data"]["entity"]["animation"] = animations;
        return document;
    }

    static std::shared_ptr<ScmlData> parse(const platform::Json& document,
                                           const std::string& name = "puppet") {
        auto data = std::make_shared<ScmlData>(name);
        ScmlParser::parseScml(*data, document);
        return data;
    }

    std::shared_ptr<TexturePack> pack(const ScmlData& data) const {
        auto pack = std::make_shared<TexturePack>(data.name(), atlas);
        pack->createTexturePack(data);
        return pack;
    }

    std::shared_ptr<RigletMC> make(const platform::Json& animations) const {
        const auto data = parse(document(animations));
        auto puppet = std::make_shared<RigletMC>(data);
        puppet->init(pack(*data));
        return puppet;
    }

    // Declared before the atlas, because makeAtlas() uses the renderer while the members are still
    // being initialised.
    platform::CountingRenderer renderer;
    platform::TextureAtlas atlas = makeAtlas();

private:
    platform::TextureAtlas makeAtlas() {
        // The region names are the file names in document() without their ".png"; the other dot in
        // "head.old" is part of the name.
        pugi::xml_document regions;
        regions.load_string(R"(<atlas><region name="body/arm" x="0" y="0" width="40" height="20"/>
                               <region name="head.old" x="0" y="20" width="10" height="30"/></atlas>)");
        return {"test", platform::Texture::fromBitmap(renderer, platform::Bitmap::transparent(64, 64)),
                regions};
    }
};

} // namespace animation
