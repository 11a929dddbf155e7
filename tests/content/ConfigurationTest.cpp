/*
 * Checks rules that the packed XML configuration has to keep for sounds, windows and texture
 * atlases. Each test parses one file and walks through its elements, without starting the game.
 */
#include "content/PackedContent.h"

#include <gmock/gmock.h>

namespace {

TEST(Configuration, OnlyTheThreeTracksLoopAndEveryItemKeepsToItsBounds) {
    const pugi::xml_document audio = PackedContent::config("audio.xml");
    int tracks = 0;
    int sounds = 0;
    for (const pugi::xml_node& item : audio.document_element().children()) {
        const std::string name = item.attribute("name").value();
        const bool music = std::string_view(item.name()) == "music";
        (music ? tracks : sounds)++;
        // A missing loop attribute reads as false, so a sound may leave it out but music may not.
        EXPECT_EQ(item.attribute("loop").as_bool(), music) << name << ": only music loops";
        EXPECT_STREQ(item.attribute("dynamic").value(), "false") << name;
        // The default of -1 makes a missing volume fail the range check instead of passing as 0. A
        // missing instance count reads as 0 and fails in the same way.
        const double volume = item.attribute("volFactor").as_double(-1);
        EXPECT_TRUE(volume >= 0 && volume <= 1) << name;
        const int instances = item.attribute("cachedInstances").as_int();
        EXPECT_TRUE(instances >= 1 && instances <= 4) << name;
        if (music) {
            EXPECT_EQ(volume, 0.35) << name;
            EXPECT_EQ(instances, 1) << name;
        }
    }
    EXPECT_EQ(tracks, 3);
    EXPECT_EQ(sounds, 50);
}

TEST(Configuration, NoWindowStartsMusicOfItsOwnAndEveryStateActionCarriesData) {
    const pugi::xml_document windows = PackedContent::config("windows.xml");
    for (const pugi::xml_node& window : windows.document_element().children()) {
        // A missing attribute reads as an empty string, so a window may leave music out or leave
        // it empty.
        EXPECT_STREQ(window.attribute("music").value(), "") << window.name() << " has music of its own";
    }
    int stateActions = 0;
    for (const pugi::xpath_node& match : windows.select_nodes("//triggerAction")) {
        const std::string action = match.node().attribute("action").value();
        // Any action with this beginning and this ending counts, whatever stands between them.
        if (action.starts_with("framework::Action") && action.ends_with("GameState")) {
            ++stateActions;
            // Only the presence of the attribute is tested; an empty value passes.
            EXPECT_TRUE(match.node().attribute("data"))
                << match.node().parent().name() << " of " << match.node().parent().parent().name();
        }
    }
    // Without this the test would pass when the query or the name filter matches nothing.
    EXPECT_GT(stateActions, 0);
}

TEST(Configuration, OnlyTheHighResolutionLibraryHoldsThePlainShaftAtlas) {
    const pugi::xml_document assets = PackedContent::config("assets.xml");
    for (const char* library : PackedContent::GRAPHICS_LIBRARIES) {
        // If the library or the atlas is not found, the result is a null node with an empty name,
        // which equals neither expected name and so fails.
        const pugi::xml_node atlas = assets.document_element()
                                         .find_child_by_attribute("library", "name", library)
                                         .find_child_by_attribute("name", "atlas2");
        EXPECT_STREQ(atlas.name(),
                     std::string_view(library).ends_with("_high") ? "textureAtlas" : "atfTextureAtlas")
            << library;
    }
}

} // namespace
