/*
 * Boots the game and checks that the names and ids in its packed data lead to something real: a
 * registered class, a state, a window, a product, a level or a character. The fixture decodes
 * library_data while its members are initialised, and boots only after that, in the constructor
 * body. Texts come from PackedContent's mentions, and integers from forEachId, which searches the
 * decoded documents.
 */
#include "app/level/LevelManager.h"
#include "app/store/StoreManager.h"
#include "content/PackedContent.h"
#include "framework/core/ClassRegistry.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/ManagedWindow.h"
#include "support/GameTest.h"

namespace app {
namespace {

using platform::Record;

/// The references that only the running game can resolve.
class ContentReferences : public GameTest {
protected:
    ContentReferences() { boot(); }

    /// Visits the integers under this key, anywhere in the data. There must be some.
    void forEachId(const std::string& key, const std::function<void(int)>& visit) const {
        int count = 0;
        // A std::function, because the lambda has to call itself by name.
        const std::function<void(const nlohmann::json&)> search = [&](const nlohmann::json& value) {
            for (const int id : Record(value)[key].integers()) {
                ++count;
                visit(id);
            }
            if (value.is_structured()) {
                // Iterating over a JSON object gives its values, so nested objects and arrays are
                // both searched to any depth.
                std::for_each(value.begin(), value.end(), search);
            }
        };
        for (const auto& [file, document] : documents) {
            // The table of in-app purchases has the stores' own product ids.
            if (file != "dat01.dat") {
                search(document);
            }
        }
        // Without this a renamed key would match nothing and the test would pass unnoticed.
        EXPECT_GT(count, 0) << key;
    }

    // Has to stay above documents, whose initialiser reads from it.
    PackedContent content;
    std::map<std::string, nlohmann::json> documents = content.documents("library_data");
};

TEST_F(ContentReferences, EveryClassAndStateThatIsNamedExists) {
    for (const auto& [file, key, text] : content.mentions()) {
        // The suffix also covers longer keys such as factory-class-name.
        if (key == "class" || key == "action" || key.ends_with("class-name")) {
            EXPECT_TRUE(framework::ClassRegistry::instance().contains(text)) << file << ": " << text;
        } else if (text.starts_with("GAME_STATE_")) {
            // States are recognised by the text itself, whatever key it stands under.
            EXPECT_NE(framework::GameStateManager::instance().getState(text), nullptr)
                << file << ": " << text;
        }
    }
}

TEST_F(ContentReferences, EveryStatesWindowIsConfiguredAndCanBeMadeByItsFactory) {
    const pugi::xml_document windows = PackedContent::config("windows.xml");
    for (const Record state : Record(documents.at("dat05.dat"))["game-states"]["state"].items()) {
        const Record window = state["window"];
        SCOPED_TRACE(state["id"].text());
        // The equality works both ways: a state with a window needs an element of that name in
        // windows.xml, and a state without one must not find any.
        EXPECT_EQ(window.exists(), !windows.document_element().child(window["name"].text().c_str()).empty());
        // The factory is optional; a state without one gets only the check above.
        if (const Record factory = window["factory-class-name"]; factory.exists()) {
            auto& maker =
                framework::ClassRegistry::instance().singleton<framework::WindowFactory>(factory.text());
            EXPECT_NE(maker.createObject(window["factory-object-id"].text()), nullptr);
        }
    }
}

TEST_F(ContentReferences, EveryProductLevelAndCharacterThatIsNamedExists) {
    const auto product = [](int id) {
        EXPECT_NE(StoreManager::instance().products().find(id), nullptr) << id;
    };
    // Products are referred to under two keys, and both get the same check.
    forEachId("product-id", product);
    forEachId("unlockProductIds", product);
    forEachId("levelId", [](int id) { EXPECT_NE(LevelManager::instance().level(id), nullptr) << id; });
    forEachId("characterId",
              [](int id) { EXPECT_NE(LevelManager::instance().charactersData().at(id), nullptr) << id; });
}

} // namespace
} // namespace app
