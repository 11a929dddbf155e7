/*
 * Checks that the packed content fits together: what its data mentions has to exist, and its
 * languages and fonts have to cover each other. PackedContent lists the mentions, each with its
 * file, key and text. A test gathers the known names, often with an XPath query, and gives them to
 * expectResolved with a rule that picks the mentions to look up. The tests for archives, languages
 * and fonts compare their sets directly.
 */
#include "content/PackedContent.h"
#include "platform/data/Record.h"
#include "platform/data/Utf8.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using Names = PackedContent::Names;

// The query has to select attributes, as in "library/sound/@name". A match on an element would add
// an empty name.
Names attributeValues(pugi::xml_node root, const char* query) {
    Names values;
    for (const pugi::xpath_node& match : root.select_nodes(query))
        values.insert(match.attribute().value());
    return values;
}

/// Each percent sign that a letter follows, with that letter.
std::string placeholders(const std::string& text) {
    std::string found;
    for (auto at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        // For "%d of %s, 50%" the result is "%d%s". Looking one past a percent sign at the very
        // end is allowed, since a string gives a null character there.
        if (text[at + 1] >= 'a' && text[at + 1] <= 'z')
            found += text.substr(at, 2);
    }
    return found;
}

// True for a text that ends in ".t" and four digits: in "menu.t0012" the dot is at 4 and the size
// is 4 + 6 = 10. Only the first ".t" is considered.
bool looksLikeTextId(const std::string& text) {
    const auto dot = text.find(".t");
    return dot != text.npos && text.size() == dot + 6 &&
           text.find_first_not_of("0123456789", dot + 2) == text.npos;
}

class Content : public testing::Test {
protected:
    /// Every mention that `selects` picks, of which there must be some, is one of `known`.
    template <typename Selects>
    void expectResolved(const Names& known, const Selects& selects) const {
        // Counted so that a rule which picks nothing, perhaps after a key was renamed, fails
        // instead of passing unnoticed.
        int checked = 0;
        for (const Mention& mention : content.mentions()) {
            if (!selects(mention))
                continue;
            ++checked;
            EXPECT_TRUE(known.contains(mention.text))
                << mention.file << ": " << mention.key << " = " << mention.text;
        }
        EXPECT_GT(checked, 0);
    }

    PackedContent content;
};

TEST_F(Content, EachLibraryHoldsExactlyTheFilesListedForIt) {
    for (const pugi::xml_node library : content.assets()) {
        // An asset names its file in one of two attributes, so both are gathered. A file that is
        // packed but not listed fails just like one that is listed but not packed.
        EXPECT_THAT(content.archive(library.attribute("name").value()).files(),
                    testing::UnorderedElementsAreArray(attributeValues(library, "*/@file | */@xml")));
    }
}

TEST_F(Content, EverySoundThatIsNamedExists) {
    const Names items = attributeValues(PackedContent::config("audio.xml"), "/audio/*/@name");
    // The two lists must be equal, so a sound that is configured but not packed as an asset fails
    // here, and so does the reverse.
    EXPECT_EQ(items, attributeValues(content.assets(), "library/sound/@name"));
    expectResolved(items, [](const Mention& mention) {
        const std::string& key = mention.key;
        return key.ends_with("-sound") || key == "sounds" || key == "triggerSound" || key == "music";
    });
}

TEST_F(Content, EveryTextureThatIsNamedExistsAtEveryResolution) {
    const auto animations = content.documents("library_scml");
    for (const char* library : PackedContent::GRAPHICS_LIBRARIES) {
        SCOPED_TRACE(library);
        const auto isWall = [](const Mention& mention) { return mention.file == "dat13.dat"; };
        const auto isTexture = [](const Mention& mention) {
            return mention.key.find("texture") != std::string::npos;
        };
        // Wall textures are looked up in the second atlas alone, and all others in the first and
        // third, so a texture in the wrong atlas counts as missing.
        expectResolved(content.regions(library, "atlas2"),
                       [&](const Mention& mention) { return isTexture(mention) && isWall(mention); });

        // Animation images have to be in the first atlas, so they are checked before the regions
        // of the third are merged in.
        Names pictures = content.regions(library, "atlas1");
        for (const auto& [file, animation] : animations) {
            const auto images = platform::Record(animation)["spriter_data"]["folder"]["file"].items();
            EXPECT_FALSE(images.empty()) << file;
            for (const platform::Record image : images) {
                const std::string name = image["@name"].text();
                // Region names carry no file extension, so "arm.png" is looked up as "arm".
                EXPECT_TRUE(pictures.contains(name.substr(0, name.rfind('.')))) << file << ": " << name;
            }
        }
        pictures.merge(content.regions(library, "atlas3"));
        expectResolved(pictures,
                       [&](const Mention& mention) { return isTexture(mention) && !isWall(mention); });
    }
}

TEST_F(Content, EveryTextAndAnimationThatIsNamedExists) {
    Names ids;
    for (const auto& text : PackedContent::texts("en"))
        ids.insert(text.first);
    expectResolved(ids, [](const Mention& mention) {
        // An id is recognized by its form or by its key, so one in an unexpected place is checked
        // too, and so is a malformed one under a text key.
        return looksLikeTextId(mention.text) || mention.key.ends_with("text-id");
    });
    expectResolved(attributeValues(content.assets(), "library/amf/@name"),
                   [](const Mention& mention) { return mention.key == "scml-asset"; });
}

TEST_F(Content, TheLanguagesHaveTheSameIdsAndPlaceholders) {
    const auto english = PackedContent::texts("en");
    for (const char* language : PackedContent::LANGUAGES) {
        auto translated = PackedContent::texts(language);
        for (const auto& [id, text] : english) {
            // Extracting removes each id that English has, so what is left at the end exists in
            // this language only. The placeholders must also come in the same order: "%s%d" does
            // not match "%d%s".
            const auto translation = translated.extract(id);
            EXPECT_EQ(translation ? placeholders(translation.mapped()) : "(missing)", placeholders(text))
                << language << ": " << id;
        }
        EXPECT_THAT(translated, testing::IsEmpty()) << "only in " << language;
    }
}

TEST_F(Content, TheFontsHoldEveryCharacterOfEveryText) {
    for (const char* font : {"cursecasual_large", "droidsans_small"}) {
        const Names glyphs =
            attributeValues(content.xml("library_graphics_med", font, "file"), "/font/glyph/@id");
        for (const char* language : PackedContent::LANGUAGES) {
            for (const auto& [id, text] : PackedContent::texts(language)) {
                // The fonts list their glyphs by decimal code point, so the text is decoded first
                // and "A" is looked up as "65".
                for (const char32_t character : platform::utf8::decode(text))
                    EXPECT_TRUE(glyphs.contains(std::to_string(character)))
                        << font << ", " << id << ": " << text;
            }
        }
    }
}

} // namespace
