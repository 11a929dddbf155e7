#include "app/App.h"
#include "app/game/Game.h"
#include "app/splash/SplashLoadingScreen.h"
#include "support/GameTest.h"

namespace app {
namespace {

using BootTest = GameTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(BootTest, EveryBuildBootsShutsDownAndBootsAgainInOneProcess) {
    for (const Build build : tools::player::ALL_BUILDS) {
        setup.build = build;
        boot().run(3);
        const std::weak_ptr<platform::DisplayObject> firstGame = Game::instance().weak_from_this();
        player->restart();

        EXPECT_TRUE(firstGame.expired());
        EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_MAIN_MENU));
        EXPECT_EQ(App::instance().splashLoadingScreen(), nullptr);
        EXPECT_THAT(player->host().journal().errors, IsEmpty());
    }
}

} // namespace
} // namespace app
