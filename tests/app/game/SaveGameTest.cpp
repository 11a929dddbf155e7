/*
 * Runs the whole game headlessly to check what it saves, what it makes of damaged or odd saves,
 * and what a reset erases. Most tests put a save into setup, boot a player from it, let the game
 * or a bot act, and then compare the stored JSON or the state of the game's singletons. The
 * helpers reduce a save to its key paths, or swap all its values while keeping its shape. The last
 * test needs no player and compares the managers' save and reset orders directly.
 */
#include "app/game/Game.h"
#include "app/game/Managers.h"
#include "app/gameplay/GameplayManager.h"
#include "app/powerups/PowerUpManager.h"
#include "framework/BuildConfig.h"
#include "framework/core/Forgeline.h"
#include "framework/states/StateManager.h"
#include "platform/headless/HeadlessHost.h"
#include "player/Bot.h"
#include "support/GameTest.h"

#include <set>

namespace app {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using tools::player::storageFileFor;

class SaveGameTest : public GameTest {
protected:
    /// The save as the game would write it now.
    json saved() {
        // The store holds only what was last written, so the interruption comes first to make the
        // game write its present state.
        player->interrupt();
        return player->storedSave();
    }
};

/// The same shape, with every value that is not a list or an object replaced.
json withAllValues(json shape, const json& value) {
    if (!shape.is_structured()) {
        return value;
    }
    // Iterating by reference changes the members in place and leaves the keys alone. With true as
    // the value, {"a": [1, {"b": 2}]} becomes {"a": [true, {"b": true}]}; empty lists and objects
    // stay empty.
    for (json& member : shape) {
        member = withAllValues(member, value);
    }
    return shape;
}

TEST_F(SaveGameTest, NothingIsStoredUntilThereIsCauseAndThenItSurvivesARestart) {
    boot().run(3);
    EXPECT_TRUE(player->storedSave().is_null());

    Game::instance().chosenCharacterIds() = {1, 2, 0};
    Game::instance().setChosenLevelId(3);
    Game::instance().writeSave();
    player->step();
    const json first = player->storedSave();
    EXPECT_EQ(first["game"], (json{{"chosenCharacterIds", {1, 2, 0}}, {"chosenLevelId", 3}}));

    player->restart();
    // Saving again after the restart has the restarted game write the section itself, so equal
    // values show that it had read them and not merely left the old text in the store.
    EXPECT_EQ(saved()["game"], first["game"]);
}

TEST_F(SaveGameTest, EverySectionIsWrittenAndOneThatNobodyOwnsIsKept) {
    // No participant writes a section of this name, so it can reach the new save only by being
    // carried over from the old one.
    setup.save = {{"future", {1, 2}}};
    boot();
    const json save = saved();
    EXPECT_THAT(platform::Record(save).keys(),
                ElementsAre("billing", "future", "game", "gameplay", "levels", "powerUps", "promotions",
                            "rate", "social", "stats", "store", "tutorial"));
    EXPECT_EQ(save["future"], setup.save["future"]);
}

/// Every path to a value in the save, a list's entries all under "[]".
std::set<std::string> keyPaths(const json& value, const std::string& path = "") {
    std::set<std::string> paths;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            paths.merge(keyPaths(member, path.empty() ? key : path + '.' + key));
        }
    } else if (value.is_array() && !value.empty()) {
        for (const json& entry : value) {
            paths.merge(keyPaths(entry, path + "[]"));
        }
    } else {
        // Plain values land here, and so do empty lists, which appear under their own path without
        // "[]". A list of two entries with an id each yields the single path "a[].id", because the
        // set drops the repeat.
        paths.insert(path);
    }
    return paths;
}

TEST_F(SaveGameTest, AfterARunTheSaveHoldsEveryKeyOfEverySection) {
    // Social products are written only once they are owned.
    setup.save = {{"social", {{"products", {{{"id", 0}, {"owned", true}}}}}}};
    tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
    bot.startRun(Game::START_LEVEL_ID);
    bot.playToEnd();
    const std::set<std::string> everyKey = {
        "billing.premiumCurrencyCredits",
        "billing.standardCurrencyCredits",
        "game.chosenCharacterIds[]",
        "game.chosenLevelId",
        "gameplay.coinDoublerOn",
        "gameplay.coinDoublerValue",
        "gameplay.rezkits[].id",
        "gameplay.rezkits[].quantity",
        "gameplay.staminaDoublerOn",
        "gameplay.staminaDoublerValue",
        "gameplay.startAheads[].id",
        "gameplay.startAheads[].quantity",
        "levels.levels[].completed",
        "levels.levels[].id",
        "powerUps.powerUps[].consumableQuantity",
        "powerUps.powerUps[].id",
        "powerUps.powerUps[].upgrades[]",
        "promotions.adsRemoved",
        "rate.rateNever",
        "social.products[].id",
        "social.products[].owned",
        "stats._ACC_deaths",
        "stats._ACC_distance",
        "stats._ACC_enemyKills",
        "stats._ACC_runs",
        "stats._ACC_upgrades",
        "stats.achievements[].earned",
        "stats.achievements[].earnedUnseen",
        "stats.achievements[].id",
        "stats.levelStats[].ACC_deaths",
        "stats.levelStats[].ACC_distance",
        "stats.levelStats[].ACC_premiumCurrency",
        "stats.levelStats[].ACC_runs",
        "stats.levelStats[].ACC_standardCurrency",
        "stats.levelStats[].ACC_time",
        "stats.levelStats[].MAX_distance",
        "stats.levelStats[].MAX_premiumCurrency",
        "stats.levelStats[].MAX_score",
        "stats.levelStats[].MAX_standardCurrency",
        "stats.levelStats[].MAX_time",
        "stats.runDistanceBonus",
        "stats.runScoreBonus",
        "stats.runStandardCurrencyBonus",
        "stats.unseenAchievements",
        "store.products[].id",
        "store.products[].owned",
        "tutorial.bossExplained",
        "tutorial.enabled",
        "tutorial.gameplayAttackExplained",
        "tutorial.gameplayHealthExplained",
        "tutorial.staminaExplained",
    };
    // The sets must match in both directions, so a new key in the save fails here until it is
    // listed above. A list that happened to be empty would fail too, as its entries' paths would
    // be absent.
    EXPECT_THAT(keyPaths(saved()), testing::ContainerEq(everyKey));
}

TEST_F(SaveGameTest, ASaveThatFailsItsCheckEndsTheProgramAndIsLeftAlone) {
    const json sound = json::parse(storageFileFor(R"({"coins":1})"));
    const auto with = [&](const char* key, const json& value) {
        json changed = sound;
        // A merge patch removes a key whose new value is null, so passing nullptr below stands for
        // a file without that entry.
        changed.merge_patch({{key, value}});
        return changed.dump();
    };
    // The first entries break one half of a sound file, by changing, removing or mistyping the
    // text or its hash. The next two hold texts that are not a JSON object, and the last two are a
    // file cut off after 20 characters and an empty one.
    const std::string damagedFiles[] = {
        with("savegame", R"({"coins":9})"),
        with("savegame", nullptr),
        with("savegame", 5),
        with("savegame_hash", nullptr),
        with("savegame_hash", "no envelope"),
        storageFileFor("{ no JSON"),
        storageFileFor("[]"),
        sound.dump().substr(0, 20),
        "",
    };
    const auto expectRefused = [&](const std::string& file, bool readable) {
        SCOPED_TRACE(file);
        // A new store for each file keeps the text and the failReads flag of one case out of the
        // next.
        setup.stores = std::make_shared<platform::MemoryStores>();
        setup.stores->texts["storage.json"] = file;
        setup.stores->failReads = !readable;
        launch().run(1);
        EXPECT_EQ(player->host().exitStatus(), EXIT_FAILURE);
        EXPECT_THAT(player->host().journal().errors,
                    testing::Contains(AllOf(HasSubstr("storage.json"), HasSubstr("start afresh"))).Times(1));
        if (readable) {
            EXPECT_THAT(player->analytics(), ElementsAre(FLURRY_EVENT_SAVEGAME_CHECKSUM_ERROR));
        }
        // Deactivating and destroying the player before the comparison gives the program its last
        // chances to write, so an overwritten file would show up in the next check.
        player->host().deactivate();
        player.reset();
        EXPECT_EQ(setup.stores->texts["storage.json"], file);
    };
    for (const std::string& file : damagedFiles) {
        expectRefused(file, true);
    }
    // The content is sound here and only reading it fails, yet the program must still end and
    // leave the file as it was.
    expectRefused(sound.dump(), false);
}

TEST_F(SaveGameTest, ChoicesThatTheDataDoesNotHaveFallBackToTheDefaults) {
    // A bad or absent entry takes the default of its own place in {0, 2, 1}: {3, 99, 5} keeps 3
    // and 5 and gets 2 in the middle, and {3} is filled up to {3, 2, 1}. Entries past the third
    // are dropped, and something that is not a list gives the whole default.
    const std::pair<json, Lineup> cases[] = {
        {{3, 99, 5}, {3, 2, 5}},   {{20, 4, -1}, {0, 4, 1}}, {{3}, {3, 2, 1}},
        {{3, 4, 5, 6}, {3, 4, 5}}, {{1, 2, "x"}, {0, 2, 1}}, {"heroes", {0, 2, 1}},
    };
    for (const auto& [stored, lineup] : cases) {
        setup.save = {{"game", {{"chosenCharacterIds", stored}, {"chosenLevelId", 42}}}};
        boot();
        EXPECT_EQ(Game::instance().chosenCharacterIds(), lineup) << stored;
        EXPECT_EQ(Game::instance().chosenLevelId(), Game::START_LEVEL_ID);
    }
}

/// Medikits, the other three power-ups in order, then the simplest rez kit.
std::vector<int> supplies() {
    std::vector<int> stock;
    for (const int id :
         {POWER_UP_MEDIKIT, POWER_UP_ATTACK_BOOST, POWER_UP_HASTE_BOOST, POWER_UP_HOLY_SMITE}) {
        stock.push_back(PowerUpManager::instance().getPowerUp(id)->consumableQuantity());
    }
    stock.push_back(GameplayManager::instance().rezkits().at(0).consumableQuantity);
    return stock;
}

TEST_F(SaveGameTest, OnlyASaveWithoutItsGameSectionGetsANewPlayersSupplies) {
    const json nineMedikits = {
        {"powerUps", {{"powerUps", {{{"id", POWER_UP_MEDIKIT}, {"consumableQuantity", 9}}}}}}};
    const std::vector<int> newPlayer{2, 1, 1, 1, 1};
    const std::vector<int> asSaved{9, 0, 0, 0, 0};
    const auto withGame = [&](const json& section) {
        json save = nineMedikits;
        save["game"] = section;
        return save;
    };
    // Only the presence of the game section counts, not its content. Without it the nine saved
    // medikits give way to a new player's two; with it, even as a text or a number, the nine stay
    // and nothing is added.
    const std::pair<json, std::vector<int>> cases[] = {
        {nullptr, newPlayer},          {nineMedikits, newPlayer},      {withGame(json::object()), asSaved},
        {withGame("heroes"), asSaved}, {withGame({1, 2, 0}), asSaved}, {withGame(7), asSaved},
    };
    for (const auto& [save, stock] : cases) {
        setup.save = save;
        boot();
        EXPECT_EQ(supplies(), stock) << "a save " << save << " gives the wrong stock of supplies";
        EXPECT_EQ(Game::instance().chosenCharacterIds(), Game::START_LINEUP) << save;
        EXPECT_EQ(Game::instance().chosenLevelId(), Game::START_LEVEL_ID) << save;
    }
}

TEST_F(SaveGameTest, ASaveFullOfWrongValuesStillLeadsToARun) {
    boot();
    // The shape comes from a save the game has just written, so the replaced values reach the keys
    // it really uses.
    const json shape = saved();
    for (const json& value :
         {json("text"), json(-7), json(1e300), json(true), json::array({json::object()})}) {
        SCOPED_TRACE(value);
        setup.save = withAllValues(shape, value);
        tools::player::Bot bot(boot());
        // The level is asked of the game rather than fixed, so the run starts from whatever was
        // made of the wrong value.
        bot.startRun(Game::instance().chosenLevelId());
        bot.play(5);
        EXPECT_TRUE(saved().is_object());
    }
}

TEST_F(SaveGameTest, AConfirmedResetGivesANewPlayersSaveButForTheRatingEvenOverAPausedRun) {
    boot();
    const json fresh = saved();
    // If a new save already had true here, the single difference expected at the end could not
    // appear.
    ASSERT_EQ(fresh["rate"]["rateNever"], false);
    setup.save = tools::player::veteranSave({3, 4, 5});
    setup.save["rate"]["rateNever"] = true;
    tools::player::Bot bot(boot());
    bot.startRun(1);
    bot.play(10);
    player->pressBack();
    const auto answer = [&](const char* button, std::string_view nextState) {
        // The confirmation goes on top of the paused run, so a refusal can return to the menu
        // beneath it.
        Game::states().pushState(GAME_STATE_RESET_GAME_CONFIRMATION);
        player->tapInto(button, nextState);
    };

    int announced = 0;
    const auto listening = Game::instance().on(EVENT_GAME_RESET, [&] { ++announced; });

    answer("button1", GAME_STATE_INGAME_MENU);
    EXPECT_EQ(Game::instance().chosenLevelId(), 1);
    EXPECT_EQ(announced, 0) << "a refused reset is not announced";
    answer("button2", GAME_STATE_MAIN_MENU);
    EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_MAIN_MENU));
    // The diff lists the steps that turn the fresh save into the stored one, and exactly one may
    // remain. It reads storedSave and not saved(), so the reset must have stored its result
    // without an interruption to prompt it.
    EXPECT_EQ(json::diff(fresh, player->storedSave()),
              json::parse(R"([{"op": "replace", "path": "/rate/rateNever", "value": true}])"))
        << "the player's answer to the rating prompt outlives the game it was given in";
    EXPECT_EQ(announced, 1) << "the screens hear of a confirmed reset once";
}

/// The keys of the sections that each writes, or that it writes none.
std::vector<std::string> sectionKeys(const Managers::Participants& participants) {
    std::vector<std::string> keys;
    for (const framework::SaveParticipant* participant : participants) {
        // Starting from an empty object means that every key found afterwards was written by this
        // participant.
        json save = json::object();
        participant->writeSave(save);
        std::string written = save.empty() ? "(no section)" : "";
        // Several sections of one participant are joined into one string, such as "a and b", so
        // each participant gives exactly one entry.
        for (const auto& section : save.items())
            written.append(written.empty() ? "" : " and ").append(section.key());
        keys.push_back(written);
    }
    return keys;
}

TEST(SaveSections, AResetErasesEachSectionOfTheSaveOnceButTheRatingsAndThePromotions) {
    platform::HeadlessHost host;
    framework::Forgeline core{host, {}};
    Managers managers;
    std::vector<std::string> erasedOrKept = sectionKeys(managers.resetOrder());
    erasedOrKept.insert(erasedOrKept.end(), {"rate", "promotions"});
    // Order is ignored but repeats count, so a section erased twice, or saved but left out of the
    // reset, fails. Participants without a section must also be equal in number on both sides.
    EXPECT_THAT(erasedOrKept, testing::UnorderedElementsAreArray(sectionKeys(managers.saveOrder())));
}

} // namespace
} // namespace app
