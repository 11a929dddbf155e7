/*
 * Checks the size limits on a stored save and on its sealed hash. A case builds a text and a hash
 * that belongs to it, readStored puts both into a memory store and reads them back with the
 * fixture as the only participant, and the test then looks at whether the participant was given
 * the save. The store must come out unchanged whether the save is accepted or refused.
 */
#include "app/game/SaveGame.h"
#include "framework/BuildConfig.h"
#include "framework/core/Forgeline.h"
#include "framework/core/StorageManager.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Envelope.h"
#include "platform/data/Sha256.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace app {
namespace {

// Used both to seal the hash and as the build's cKey, so the two sides agree and size is the only
// thing that differs between the cases.
constexpr std::string_view SAVE_KEY = "the key of the save's check";
constexpr std::string_view DAMAGED = "the saved game is damaged. Move or delete this file to start afresh.";

/// A save text of exactly `size` bytes.
std::string saveOfSize(std::size_t size) {
    const std::string frame = R"({"pad":""})";
    std::string text = frame;
    // The frame has 10 characters, and the filling goes in before its last two, inside the empty
    // string. A size of 20 therefore inserts ten. The size must be at least 10, or the unsigned
    // subtraction wraps round.
    text.insert(frame.size() - 2, size - frame.size(), 'x');
    return text;
}

/// The hash of `text` in its envelope; Base64 lets white space after it stretch it to `size` bytes.
std::string sealedHashOf(std::string_view text, std::size_t size = 0) {
    const std::string hash = platform::sha256Hex(platform::asBytes(text));
    std::string sealed = platform::envelope::seal(platform::asBytes(hash), SAVE_KEY, {});
    // Taking the larger size means the envelope is never cut short; the default of 0 leaves it as
    // it is.
    sealed.resize(std::max(size, sealed.size()), ' ');
    return sealed;
}

/// Reads a stored save on the framework's core alone, as the game does as it starts.
class SaveCheckTest : public testing::Test, framework::SaveParticipant {
protected:
    /// Stores the two values and reads them, with this as the one participant. Throws what refuses them.
    void readStored(const std::string& text, const std::string& sealedHash) {
        file = nlohmann::json{{SaveGame::TEXT_KEY, text}, {SaveGame::HASH_KEY, sealedHash}}.dump();
        stores->texts[std::string(framework::StorageManager::FILE_NAME)] = file;
        // One test reads several saves, so an earlier success must not linger into a case that
        // should be refused.
        given = false;
        platform::HeadlessHost host({.stores = stores});
        framework::BuildConfig build;
        build.cKey = SAVE_KEY;
        const framework::Forgeline core(host, build);
        // The participant base is private, so this conversion works only inside the class.
        framework::SaveParticipant* const participants[] = {this};
        SaveGame().read(participants);
    }

    void readSave(platform::Record save) override { given = save["pad"].exists(); }
    void writeSave(platform::Json&) const override {}

    std::shared_ptr<platform::MemoryStores> stores = std::make_shared<platform::MemoryStores>();
    std::string file;
    bool given = false;
};

TEST_F(SaveCheckTest, ASaveOrItsHashBeyondItsBoundIsRefusedAsDamagedAndLeftAlone) {
    const std::string largest = saveOfSize(SaveGame::MAX_TEXT_BYTES);
    const std::string larger = saveOfSize(SaveGame::MAX_TEXT_BYTES + 1);
    const struct {
        const char* what;
        std::string text;
        std::string sealedHash;
        bool refused;
    } cases[] = {
        {"a save of a few bytes", saveOfSize(20), sealedHashOf(saveOfSize(20)), false},
        {"a save at its bound", largest, sealedHashOf(largest), false},
        {"a save a byte beyond it", larger, sealedHashOf(larger), true},
        {"a hash at its bound", largest, sealedHashOf(largest, SaveGame::MAX_SEALED_HASH_BYTES), false},
        {"a hash a byte beyond it", largest, sealedHashOf(largest, SaveGame::MAX_SEALED_HASH_BYTES + 1),
         true},
    };
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.what);
        if (stored.refused) {
            EXPECT_THAT([&] { readStored(stored.text, stored.sealedHash); },
                        failsWith("memory/storage.json", DAMAGED));
            EXPECT_FALSE(given);
        } else {
            EXPECT_NO_THROW(readStored(stored.text, stored.sealedHash));
            EXPECT_TRUE(given);
        }
        // Holds for accepted saves as well: reading alone must not write anything back.
        EXPECT_EQ(stores->texts.at("storage.json"), file);
        EXPECT_EQ(stores->writes, 0);
    }
}

} // namespace
} // namespace app
