/*
 * Starts the whole app on a headless host and checks what it shows, loads and reports on the way
 * to the main menu. Each test fills in the setup first, because launch() and boot() read the
 * build, the device and the prepare hook from it. launch() leaves the start-up to be stepped by
 * the test, while boot() is used where the finished start is wanted. The last test needs no app
 * and checks the build settings alone.
 */
#include "app/App.h"
#include "app/BuildSettings.h"
#include "app/game/Game.h"
#include "app/splash/SplashLoadingScreen.h"
#include "framework/core/AssetManager.h"
#include "framework/core/TextManager.h"
#include "support/GameTest.h"

namespace app {
namespace {

using BootTest = GameTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(BootTest, EveryBuildBootsShutsDownAndBootsAgainInOneProcess) {
    for (const Build build : tools::player::ALL_BUILDS) {
        setup.build = build;
        boot().run(3);
        player->hold("centerButton");
        // A weak pointer does not keep the game alive, so it can show that the restart destroyed
        // the first one.
        const std::weak_ptr<platform::DisplayObject> firstGame = Game::instance().weak_from_this();
        player->restart();

        EXPECT_TRUE(firstGame.expired());
        EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_MAIN_MENU));
        EXPECT_EQ(App::instance().splashLoadingScreen(), nullptr);
        EXPECT_THAT(player->host().journal().errors, IsEmpty());
    }
}

TEST_F(BootTest, TheBarFillsItsSecondHalfInEighteenStepsHoweverOftenTheStartIsInterrupted) {
    std::set<double> shown;
    constexpr int FRAMES_ALLOWED = 600;
    int frames = 0;
    for (launch(); App::instance().splashLoadingScreen(); player->step()) {
        // The bound turns a start-up that hangs into a failure that names its state, instead of an
        // endless loop.
        ASSERT_LT(++frames, FRAMES_ALLOWED)
            << "the start-up never reached the main menu; it stands in " << player->state();
        const double fraction = App::instance().splashLoadingScreen()->fraction();
        ASSERT_TRUE(shown.empty() || fraction >= *shown.rbegin());
        shown.insert(fraction);
        // The app is interrupted after every frame, which must neither move the bar back nor add a
        // step to it.
        player->host().deactivate();
        player->host().activate();
        // Nothing may be saved before the main menu is reached, even though the app is sent to the
        // background.
        ASSERT_TRUE(player->storedSave().is_null());
    }
    // The set drops repeated fractions, so from 0.5 on it holds one entry a step: 0.5 + 0.5 * k /
    // 18 for k from 0 to 17. The last is about 0.972, as the splash screen is gone before 1 is
    // seen.
    EXPECT_EQ(std::distance(shown.find(0.5), shown.end()), 18);
    EXPECT_DOUBLE_EQ(*shown.rbegin(), 0.5 + 0.5 * 17 / 18);
    EXPECT_EQ(player->state(), GAME_STATE_MAIN_MENU);
    EXPECT_FALSE(framework::AssetManager::instance().contains("dat05"));
}

TEST_F(BootTest, TheDeviceChoosesFrameRateGraphicsAndLanguage) {
    const struct {
        Build build;
        platform::Device device;
        double frameRate;
        const char* suffix;
        const char* language;
    } cases[] = {
        {Build::GOOGLE_PLAY, {"", {"pt-BR", "es"}, {320, 479}}, 30, "_low", "pt"},
        {Build::AMAZON, {"iPad3,4", {"de-DE"}, {321, 480}}, 60, "_med", "en"},
        {Build::IOS, {"OS 5 iPad1,1", {"es"}, {320, 480}}, 45, "_med", "es"},
        {Build::IOS, {"OS 6 iPad3,4", {"../cfg/text.es"}, {1536, 2048}}, 60, "_high", "en"},
        {Build::BROWSER, {"", {}, {240, 320}}, 60, "_browser", "en"},
    };
    // The sizes sit on both sides of a limit: 320 x 479 takes the low graphics, 320 x 480 the
    // medium ones. The first preferred language decides if it is offered, so "pt-BR" gives "pt"
    // although "es" follows, and "de-DE" or a text that is no language code falls back to "en".
    for (const auto& expected : cases) {
        setup = {.build = expected.build, .device = expected.device};
        EXPECT_EQ(boot().host().frameRate(), expected.frameRate);
        EXPECT_EQ(App::instance().libSuffix(), expected.suffix);
        EXPECT_EQ(framework::TextManager::instance().languageCode(), expected.language);
        // The background measures the same in each set of graphics, so layout need not know which
        // one was loaded.
        EXPECT_EQ(framework::texture(ATLAS_3, "screen_background_2").width(), BASE_RESOLUTION_WIDTH);
    }
}

TEST_F(BootTest, DataThatFailsItsCheckEndsTheProgramBeforeAnyState) {
    const struct {
        std::string listed;
        std::string instead;
        const char* culprit;
    } cases[] = {
        {"dat13.dat", "dat14.dat", "dat13"},
        {"name=\"dat13\"", "name=\"other\"", "dat13"},
        {"dat00.dat", "dat14.dat", "dat00"},
    };
    for (const auto& damage : cases) {
        // The hook swaps one piece of the asset list before the app reads it. The listed text must
        // occur in the file, since replace() throws when find() has found nothing.
        setup.prepare = [&](platform::HeadlessHost& host) {
            std::string assets(platform::asText(host.files().read("cfg/assets.xml")));
            host.patchedFiles().put("cfg/assets.xml", assets.replace(assets.find(damage.listed),
                                                                     damage.listed.size(), damage.instead));
        };
        launch().run(1);
        EXPECT_EQ(player->host().exitStatus(), EXIT_FAILURE);
        EXPECT_THAT(player->host().journal().errors, ElementsAre(HasSubstr(damage.culprit)));
        EXPECT_THAT(player->analytics(), ElementsAre(FLURRY_EVENT_CONFIGURATION_CHECKSUM_ERROR));
        // The program ends before a first state is pushed, so no part of the game runs on the
        // wrong data.
        EXPECT_THAT(player->stack(), IsEmpty());
    }
}

TEST(BuildSettingsTest, EachBuildGetsItsOwnSettingsAndAmazonNeedsItsOwnPackage) {
    // The platform outweighs the store here: a browser build gets no key even when a store is
    // named.
    EXPECT_THAT(buildConfigFor(PLATFORM_BROWSER, STORE_GOOGLE_PLAY).tapjoySecretKey, IsEmpty());
    framework::BuildConfig amazon = buildConfigFor(PLATFORM_ANDROID, STORE_AMAZON);
    EXPECT_THAT(amazon.moreGamesUrl,
                testing::EndsWith("/projects/moregames/android_amazon/moregames.html?app_id=%s&twrel=%s"));
    amazon.packageId = "game.AMAZON";
    EXPECT_NO_THROW(amazon.check());
    amazon.packageId = "game";
    // The same settings pass with "game.AMAZON" and fail with "game", so the package id alone
    // decides.
    EXPECT_THROW(amazon.check(), std::runtime_error);
}

} // namespace
} // namespace app
