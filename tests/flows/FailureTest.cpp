/*
 * Breaks the disk or the app's files under a player who already has a save, and checks that the
 * trouble is reported in one line and the save is left alone. The fixture puts the save into
 * shared memory stores before any boot. expectRefusal covers the faults that stop the game from
 * starting, while the disk test lets it start and makes only the writes fail.
 */
#include "app/game/Game.h"
#include "framework/construct/billing/Billing.h"
#include "platform/data/DataError.h"
#include "player/Bot.h"
#include "support/GameTest.h"

namespace app {
namespace {

using testing::HasSubstr;

/// A player with a save, on a machine where something is broken.
class FailureTest : public GameTest {
protected:
    // original_ is already filled here, since members are initialised before the constructor body
    // runs.
    FailureTest() {
        setup.stores = std::make_shared<platform::MemoryStores>();
        setup.stores->texts["storage.json"] = original_;
    }

    bool saveIsUntouched() const { return setup.stores->texts["storage.json"] == original_; }

    /// `main` prints what is thrown, and nothing else.
    void expectRefusal(const std::string& file, const std::function<void(platform::HeadlessHost&)>& damage) {
        // Replaces the damage of the case before, so it has to be set ahead of boot.
        setup.prepare = damage;
        EXPECT_THAT([&] { boot(); }, testing::ThrowsMessage<platform::DataError>(
                                         AllOf(HasSubstr(file), Not(HasSubstr("\n")))));
        // The failed boot may or may not leave a player behind. If it does, deactivating it comes
        // before the comparison below, so a save written on the way to the background would be
        // noticed.
        if (player) {
            EXPECT_THAT(player->host().journal().errors, testing::IsEmpty());
            player->host().deactivate();
            player.reset();
        }
        EXPECT_TRUE(saveIsUntouched()) << file;
    }

private:
    std::string original_ = tools::player::storageFileFor(tools::player::veteranSave().dump());
};

TEST_F(FailureTest, ADiskThatTakesNothingIsReportedOnceAndTheGameIsSavedWhenItDoesAgain) {
    setup.stores->failWrites = true;
    tools::player::Bot bot(boot());
    Game::billing().setStandardCurrencyCredits(77);
    player->interrupt();
    bot.startRun(0);
    player->interrupt();
    // The game was interrupted twice, yet exactly one error is expected.
    EXPECT_THAT(player->host().journal().errors,
                testing::ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr("No space left"))));
    EXPECT_TRUE(saveIsUntouched());

    // The 77 credits have not reached the store so far, so they outlast the restart only if the
    // game is saved once writes work again.
    setup.stores->failWrites = false;
    player->restart();
    EXPECT_EQ(Game::billing().standardCurrencyCredits(), 77);
}

TEST_F(FailureTest, AMissingOrTruncatedLibraryIsNamedInOneLine) {
    for (const std::string library : {"data", "graphics_med", "scml", "audio"}) {
        const std::string file = "assets/libraries/library_" + library + ".zip";
        expectRefusal(file, [&](platform::HeadlessHost& host) { host.patchedFiles().remove(file); });
        // A share of 0 leaves an empty file and 0.5 the first half, so 1001 bytes become 500. A
        // zip has its directory at the end, which both cuts remove.
        for (const double share : {0.0, 0.5}) {
            expectRefusal(file, [&](platform::HeadlessHost& host) {
                platform::Bytes bytes = host.files().read(file);
                bytes.resize(static_cast<std::size_t>(share * bytes.size()));
                host.patchedFiles().put(file, bytes);
            });
        }
    }
}

TEST_F(FailureTest, AMissingConfigurationFileIsNamedInOneLine) {
    for (const std::string file : {"cfg/assets.xml", "cfg/audio.xml", "cfg/windows.xml", "cfg/text.en.xml"}) {
        expectRefusal(file, [&](platform::HeadlessHost& host) { host.patchedFiles().remove(file); });
    }
}

} // namespace
} // namespace app
