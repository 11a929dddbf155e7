/*
 * Follows the links that lead out of the game: the more-games page, its counterpart in the browser
 * build, and the upsell for the mobile edition. The tests go through the real buttons where they
 * can, and run an action or push a state directly where they need one in isolation. What was
 * opened is read from the host's journal, which keeps addresses opened in the browser apart from
 * calls to functions of the surrounding page.
 */
#include "app/screens/actions/ActionGetMobile.h"
#include "app/screens/actions/ActionMoreGames.h"
#include "app/services/ServicesTest.h"
#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/states/StateManager.h"
#include "platform/display/Stage.h"

namespace app {
namespace {

using framework::build;
using testing::ElementsAre;

class MoreGamesTest : public ServicesTest {
protected:
    /// The button shows only to those who have played for a while.
    MoreGamesTest() {
        // Set in the constructor, so it is in place before a test boots the game. A test that
        // assigns its own prepare replaces this one and has to store the play time itself.
        setup.prepare = [](platform::HeadlessHost& host) {
            host.stores().texts["AppMetadata.json"] = R"({"uuid": "test", "totalUpTime": 1e7})";
        };
    }
};

TEST_F(MoreGamesTest, LinksOpenInTheBrowserAndThePageGoesWithItsWindow) {
    setup.build = Build::AMAZON;
    boot().tapInto("leftButtonC", GAME_STATE_MORE_GAMES);
    const std::vector<std::string> page = player->texts();
    player->tap("webLink");
    player->run(1);
    EXPECT_TRUE(player->canReach("webLink")) << "a followed link must leave the page where it is";
    EXPECT_EQ(player->texts(), page);
    ASSERT_EQ(journal().openedUrls.size(), 1U) << "a followed link opens in the browser";
    player->tapInto("button1", GAME_STATE_MAIN_MENU);
    EXPECT_EQ(player->host().overlay().numChildren(), 0U);

    // The second visit leaves by the back button right after the tap, with no frames run in
    // between, and the page still has to go from the overlay.
    player->tapInto("leftButtonC", GAME_STATE_MORE_GAMES);
    player->tap("webLink");
    player->pressBack();
    player->waitForState(GAME_STATE_MAIN_MENU);
    EXPECT_EQ(player->host().overlay().numChildren(), 0U);

    const auto address = testing::ContainsRegex(
        R"(/projects/moregames/android_amazon/moregames\.html\?app_id=graveshaft&twrel=[0-9]{1,5}$)");
    // An ASSERT, because the next line indexes both entries. The two addresses fit the same
    // pattern and yet must differ, as they can in the one to five digits after twrel.
    ASSERT_THAT(journal().openedUrls, ElementsAre(address, address));
    EXPECT_NE(journal().openedUrls[0], journal().openedUrls[1]);
}

TEST_F(MoreGamesTest, WithoutWebViewsThereIsOnlyTheButton) {
    boot();
    standIns().webViews().setConduct(Conduct::UNSUPPORTED);
    player->tapInto("leftButtonC", GAME_STATE_MORE_GAMES);
    EXPECT_EQ(player->find("webLink"), nullptr);
    player->tapInto("button1", GAME_STATE_MAIN_MENU);
}

TEST_F(MoreGamesTest, TheBrowserBuildOpensAWindowThroughItsPageIfItCan) {
    setup.build = Build::BROWSER;
    boot();
    const std::string& url = build().moreGamesBrowserUrl;
    ActionMoreGames().doAction();
    // The first action ran without window.open and fell back to the browser. From here the page
    // has the function, so the second action must add a page call and no second opened address.
    player->host().addPageFunction("window.open");
    ActionMoreGames().doAction();

    EXPECT_THAT(journal().openedUrls, ElementsAre(url));
    EXPECT_EQ(journal().pageCalls.back(),
              (platform::HeadlessHost::PageCall{"window.open", {url, "_blank", ""}}));
    EXPECT_EQ(player->state(), GAME_STATE_MAIN_MENU);
}

TEST_F(MoreGamesTest, TheUpsellOffersOnlyTheAndroidEditionAndAnEmptyLinkOpensNothing) {
    setup.build = Build::BROWSER;
    boot();
    framework::GameBase::states().pushState(GAME_STATE_MOBILE_EXCLUSIVE_UPSELL_DIALOG);
    player->run(1);
    EXPECT_EQ(player->get("androidBadge").alpha(), 1);
    EXPECT_EQ(player->find("iphoneBadge"), nullptr);

    player->tap("androidBadge");
    // Runs the App Store action after the badge was tapped. The list below still holds one
    // address, the Google Play one, so this action added nothing.
    ActionGetMobile(STORE_APPLE_APP_STORE).doAction();
    EXPECT_THAT(journal().openedUrls, ElementsAre(build().mobileUpsellUrls[STORE_GOOGLE_PLAY]));
    player->tapInto("button1", GAME_STATE_MAIN_MENU);
}

} // namespace
} // namespace app
