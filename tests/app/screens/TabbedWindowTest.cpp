/*
 * Drives the shop, scores, settings and "more" windows as a player would, and checks what their
 * rows, tabs, sliders and buttons do. A test fills `setup` (save, build, language, screen) before
 * the boot that is to use it, enters a window through a main menu button, then reads the outcome
 * from the display objects or from the game's singletons. Tab 0 leads back to the screen the
 * window was opened from; the tabs after it hold the content.
 */
#include "ScreenTest.h"

#include "app/tutorial/Tutorial.h"
#include "content/PackedContent.h"
#include "framework/core/AudioManager.h"
#include "framework/util/Util.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/TabBar.h"

#include <cmath>
#include <regex>

namespace app {
namespace {

using platform::Button;
using platform::Point;
using testing::HasSubstr;
using tools::player::revealRow;
using tools::player::selectTab;
using tools::player::tapRow;

// Product ids, by which rowPart and tapRow find a row. The second upgrade cannot be bought until
// the first is owned.
constexpr int MEDIKITS = 0;
constexpr int FIRST_UPGRADE = 10;
constexpr int SECOND_UPGRADE = 11;
constexpr double SLIDER_THUMB_WIDTH = 40;

class Tabs : public ScreenTest {
protected:
    void openShop() { boot().tapInto("bottom/rightButton", GAME_STATE_SHOP); }
    void openSettings() { boot().tapInto("leftButtonB", GAME_STATE_SETTINGS); }

    // Finds a named part of a product's row. The row is revealed first, so the call may scroll the
    // list. Rows are reused for other products, so fetch the part again after scrolling or buying
    // instead of keeping the reference. The name must exist in the row, and a part of another type
    // than `Part` throws std::bad_cast.
    template <typename Part = platform::DisplayObject>
    Part& rowPart(int productId, std::string_view name) {
        const auto& parts =
            dynamic_cast<platform::Container&>(*revealRow(*player, productId).childByName("parts"));
        return dynamic_cast<Part&>(*parts.childByName(name));
    }

    /// The middle of a slider's thumb while it stands at this share of its track.
    Point sliderThumb(std::string_view name, double share) const {
        // The thumb's middle travels the track's width less one thumb width, starting half a thumb
        // in. On a track at x 100 that is 240 wide, share 0 gives 120, 0.5 gives 220 and 1 gives
        // 320.
        const platform::Rect track = player->get(name).globalBounds();
        return {track.x + SLIDER_THUMB_WIDTH / 2 + (track.width - SLIDER_THUMB_WIDTH) * share,
                track.center().y};
    }

    // Waits half a second, so that an offer that takes a few frames to open is still caught. It
    // must be called with the shop on top.
    void expectNoOffer() {
        player->run(0.5);
        EXPECT_EQ(player->state(), GAME_STATE_SHOP);
    }
};

TEST_F(Tabs, BuyingAConsumableCountsUpItsBadgeAndDownTheBalance) {
    openShop();
    const int gift = static_cast<int>(product(MEDIKITS).actions.front()->value());
    const int stock = std::stoi(rowPart<platform::TextField>(MEDIKITS, "count").text());
    // `bought` is the running total, not an amount per round: with a stock of 3 and a gift of 5
    // the badge has to read 8, then 13.
    for (const int bought : {1, 2}) {
        tapRow(*player, MEDIKITS);
        answerPurchase(true);
        EXPECT_EQ(player->get<Button>("header/balance").label(), framework::formatInt(coins()));
        EXPECT_EQ(rowPart<platform::TextField>(MEDIKITS, "count").text(),
                  std::to_string(stock + bought * gift));
    }
    EXPECT_EQ(coins(), RICH - 2 * product(MEDIKITS).cost);
}

TEST_F(Tabs, AnUpgradeWaitsForTheOneBeforeAndIsSoldOnce) {
    openShop();
    selectTab(*player, 2);
    // While the upgrade is locked, its cost label also names the product that has to be bought
    // first.
    EXPECT_THAT(rowPart<Button>(SECOND_UPGRADE, "cost").label(),
                HasSubstr(" + " + product(FIRST_UPGRADE).title()));
    tapRow(*player, SECOND_UPGRADE);
    expectNoOffer();

    tapRow(*player, FIRST_UPGRADE);
    answerPurchase(true);
    EXPECT_TRUE(rowPart(FIRST_UPGRADE, "ribbon").visible());
    EXPECT_FALSE(rowPart(FIRST_UPGRADE, "cost").visible());
    // This row lies eight ids further down, so it may be drawn by a row object that showed an
    // owned product before; the ribbon must not stay on it.
    EXPECT_FALSE(rowPart(FIRST_UPGRADE + 8, "ribbon").visible()) << "a reused row keeps nothing";
    tapRow(*player, FIRST_UPGRADE);
    expectNoOffer();

    tapRow(*player, SECOND_UPGRADE);
    answerPurchase(true);
    EXPECT_TRUE(product(SECOND_UPGRADE).owned);
}

TEST_F(Tabs, RibbonsMarkOnlySpecialOffersAndEarnedAchievements) {
    constexpr int PLAIN_PACK = 42;
    constexpr int BEST_PACK = 43;
    // Achievement 1 is earned in the save and achievement 0 is not, which gives the scores screen
    // one row of each kind.
    setup.save["stats"]["achievements"].push_back({{"id", 1}, {"earned", true}});
    openShop();
    selectTab(*player, 4);
    EXPECT_TRUE(rowPart(BEST_PACK, "specialRibbon").visible());
    EXPECT_FALSE(rowPart(PLAIN_PACK, "specialRibbon").visible());

    player->tapInto("tab0", GAME_STATE_MAIN_MENU);
    player->tapInto("bottom/leftButton", GAME_STATE_SCORES);
    EXPECT_TRUE(rowPart(1, "ribbon").visible());
    EXPECT_FALSE(rowPart(0, "ribbon").visible());
}

TEST_F(Tabs, EveryAchievementOnTheScoresScreenShowsItsFiguresInEveryLanguage) {
    const nlohmann::json catalogue =
        PackedContent().documents(std::string(LIBRARY_DATA)).at("dat11.dat")["stats"]["stats"];
    std::vector<nlohmann::json> listed;
    nlohmann::json everyEarned = nlohmann::json::array();
    // Only achievements marked to be shown have a row; a record without the "show" flag counts as
    // hidden.
    for (const nlohmann::json& record : catalogue) {
        if (record["type"] == ITEM_TYPE_ACHIEVEMENT && record["product-view"].value("show", false)) {
            listed.push_back(record);
            everyEarned.push_back({{"id", record["id"]}, {"earned", true}, {"earnedUnseen", false}});
        }
    }
    // A figure stands where the text had %s (the target) or %time%, and nothing else is left to fill.
    const auto filled = [](std::string text, const nlohmann::json& data) {
        const auto replaceAll = [&](std::string_view placeholder, const std::string& figure) {
            // The search goes on behind the inserted figure, so a figure that itself held the
            // placeholder could not loop for ever.
            for (std::size_t at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + figure.size())) {
                text.replace(at, placeholder.size(), figure);
            }
        };
        // "%time%" has to go first: in "%time%s" its closing percent sign and the "s" would
        // otherwise be taken for "%s".
        replaceAll("%time%", data.value("time", ""));
        replaceAll("%s", framework::formatInt(platform::Record(data)["target"].integer()));
        return text;
    };
    // A percent sign counts as a leftover only with a letter right behind it, so "50% more"
    // passes.
    const std::regex placeholder("%[A-Za-z]");

    for (const char* language : PackedContent::LANGUAGES) {
        const std::map<std::string, std::string> texts = PackedContent::texts(language);
        for (const bool earned : {false, true}) {
            SCOPED_TRACE(std::string(language) + (earned ? ", earned" : ", to earn"));
            setup.device.languages = {language};
            setup.save["stats"]["achievements"] = earned ? everyEarned : nlohmann::json::array();
            boot().tapInto("bottom/leftButton", GAME_STATE_SCORES);
            for (const nlohmann::json& record : listed) {
                const int id = record["id"];
                const std::string& text =
                    texts.at(record["product-view"][earned ? "actioned-text" : "description-text"]);
                const std::string shown = rowPart<platform::TextField>(id, "description").text();
                // Only the beginning is compared, which lets a row add something after the
                // catalogue's text.
                EXPECT_THAT(shown, testing::StartsWith(filled(text, record["data"]))) << id;
                EXPECT_FALSE(std::regex_search(shown, placeholder)) << id << ": " << shown;
            }
        }
    }
}

TEST_F(Tabs, ADragBuysNothingAndALeftTabComesBackAtItsTop) {
    openShop();
    selectTab(*player, 2);
    const auto& list = player->get<platform::List>("products");
    const Point row = list.rendererOf(0)->globalBounds().center();
    // Pulling the row up by 40 has to scroll the list and must not count as a tap on the row where
    // the drag began.
    player->drag(row, row - Point{0, 40});
    expectNoOffer();
    EXPECT_GT(list.scrollPosition(), 0);

    selectTab(*player, 1);
    selectTab(*player, 2);
    EXPECT_EQ(list.scrollPosition(), 0);
}

TEST_F(Tabs, FillersTakeNoTapsAndTheBackTabCloses) {
    openShop();
    player->tapInto("getMoreButton", GAME_STATE_MORE);
    // Tab 4 is a filler in this window, so the selection stays on 1. The window was opened from
    // the shop, and so tab 0 returns there and not to the main menu.
    selectTab(*player, 4);
    EXPECT_EQ(player->get<platform::TabBar>("tabBar").selectedIndex(), 1);
    player->tapInto("tab0", GAME_STATE_SHOP);
}

TEST_F(Tabs, TheSettingsActAtOnce) {
    openSettings();
    const auto& audio = framework::AudioManager::instance();
    const std::pair<const char*, std::function<bool()>> toggles[] = {
        {"tutorialToggle", [] { return Tutorial::instance().enabled(); }},
        {"musicToggle", [&] { return audio.musicEnabled(); }},
        {"soundToggle", [&] { return audio.soundEnabled(); }},
    };
    for (const auto& [name, isOn] : toggles) {
        // Off comes first because the switches are expected to be on after the boot. The second
        // tap turns music and sound on again before the sliders are tried.
        for (const bool on : {false, true}) {
            player->tap(name);
            EXPECT_EQ(isOn(), on) << name;
            EXPECT_EQ(player->get<Button>(name).label(), on ? "On" : "Off") << name;
        }
    }

    // `share` is how much is taken off a full volume, so 0.75 leaves 0.25. The drag starts at the
    // right end and needs the volume to be at 1.
    const auto slide = [&](const char* name, double share) {
        const Point thumb = sliderThumb(name, 1);
        player->drag(thumb, sliderThumb(name, 1 - share));
    };
    slide("musicSlider", 0.5);
    slide("soundSlider", 0.75);
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.5);
    EXPECT_DOUBLE_EQ(audio.soundVolume(), 0.25);
}

TEST_F(Tabs, AVolumeMovesByATenthForATapOnItsTrackAndByHundredthsUnderTheThumb) {
    boot();
    auto& audio = framework::AudioManager::instance();
    // The volumes are set before the window opens, so that its sliders start from the middle.
    audio.setMusicVolume(0.5);
    audio.setSoundVolume(0.5);
    player->tapInto("leftButtonB", GAME_STATE_SETTINGS);
    const std::pair<const char*, std::function<double()>> sliders[] = {
        {"musicSlider", [&] { return audio.musicVolume(); }},
        {"soundSlider", [&] { return audio.soundVolume(); }},
    };
    for (const auto& [name, volume] : sliders) {
        const platform::Rect track = player->get(name).globalBounds();
        const auto tapTrack = [&](double x) { player->host().tap({x, track.center().y}); };
        // A tap moves the volume by one tenth towards its side, however far from the thumb it
        // lands: 0.5 falls to 0.4, then two taps at the right end bring it to 0.6.
        tapTrack(track.x + 2);
        EXPECT_NEAR(volume(), 0.4, 1e-9) << name;
        tapTrack(track.right() - 2);
        tapTrack(track.right() - 2);
        EXPECT_NEAR(volume(), 0.6, 1e-9) << name;

        // A drag that ends between two hundredths.
        player->drag(sliderThumb(name, 0.6), sliderThumb(name, 0.4437));
        // 0.4437 lies between 0.44 and 0.45. Either may be the result; the checks ask only that
        // the volume fell and that a hundred times it is a whole number.
        EXPECT_LT(volume(), 0.6) << name;
        EXPECT_NEAR(volume() * 100, std::round(volume() * 100), 1e-9) << name << " stops on a hundredth";
    }
}

TEST_F(Tabs, OnlyAConfirmedResetErasesProgressAndPremiumCurrency) {
    constexpr int PREMIUM = 300;
    setup.save["billing"]["premiumCurrencyCredits"] = PREMIUM;
    giveProducts({FIRST_UPGRADE});
    openSettings();
    const auto premium = [] { return BillingManager::instance().premiumCurrencyCredits(); };
    EXPECT_EQ(premium(), PREMIUM) << "the save's premium currency is read with it";
    selectTab(*player, 2);
    // In the confirmation button1 declines and button2 resets. The first pass shows that declining
    // leaves both balances as they were.
    player->tapInto("resetButton", GAME_STATE_RESET_GAME_CONFIRMATION);
    player->tapInto("button1", GAME_STATE_SETTINGS);
    EXPECT_EQ(coins(), RICH);
    EXPECT_EQ(premium(), PREMIUM);

    player->tapInto("resetButton", GAME_STATE_RESET_GAME_CONFIRMATION);
    player->tapInto("button2", GAME_STATE_MAIN_MENU);
    EXPECT_LT(coins(), RICH);
    EXPECT_FALSE(product(FIRST_UPGRADE).owned);
    EXPECT_EQ(premium(), 0);
    // The stored save is read as well, because a live balance of 0 alone would not show that the
    // old amount is gone from the disk.
    EXPECT_EQ(player->storedSave()["billing"]["premiumCurrencyCredits"], 0)
        << "the save written after the reset holds no premium currency";
}

TEST_F(Tabs, TheBrowserHasNoStoreButtons) {
    setup.build = Build::BROWSER;
    openShop();
    EXPECT_EQ(player->find("getMoreButton"), nullptr);
    player->tapInto("tab0", GAME_STATE_MAIN_MENU);
    player->tapInto("leftButtonB", GAME_STATE_SETTINGS);
    selectTab(*player, 2);
    // Finding the reset button shows that the right tab is open, so the missing restore button
    // means something.
    EXPECT_NE(player->find("resetButton"), nullptr);
    EXPECT_EQ(player->find("restoreButton"), nullptr);
}

TEST_F(Tabs, NoListIsEmptyInAnyBuild) {
    for (const Build build : tools::player::ALL_BUILDS) {
        setup.build = build;
        boot();
        for (const char* button : {"bottom/rightButton", "bottom/leftButton", "rightButtonC"}) {
            // Not every build has all three buttons; one that is absent is passed over.
            if (!player->find(button)) {
                continue;
            }
            player->tap(button);
            for (int tab = 1; tab <= 4; ++tab) {
                selectTab(*player, tab);
                // A tab without a "products" list is skipped, as the cast of a null pointer is
                // null. Where there is a list, a first row must have been drawn.
                if (const auto* list = dynamic_cast<platform::List*>(player->find("products"))) {
                    EXPECT_NE(list->rendererOf(0), nullptr) << player->state() << ", tab " << tab;
                }
            }
            player->tapInto("tab0", GAME_STATE_MAIN_MENU);
        }
    }
}

TEST_F(Tabs, NoControlLeavesATallScreen) {
    setup.device.screen = {720, 1560};
    openSettings();
    EXPECT_LE(player->get("musicSlider").globalBounds().right(), 720);
    // The last tab's right edge may lie up to half a unit beyond the screen's width.
    EXPECT_LE(player->get("tab4").globalBounds().right(), 720.5);
}

} // namespace
} // namespace app
