#include "ScreenTest.h"

#include "platform/ui/Button.h"

namespace app {
namespace {

using testing::Contains;

class HeroPositions : public ScreenTest {};

// Each position of the car answers where its hero stands, in the same strips as the touch areas of a run:
// their middles at 117, 320 and 520 of the 640 units of the layout base, the side ones 235 wide and the
// roof's 160.
TEST_F(HeroPositions, EachPositionCoversItsHeroAndOpensTheLineUpForThatPosition) {
    struct Strip {
        double centerX;
        double width;
        const char* question;
    };
    const Strip strips[] = {{117, 235, "Who takes the door?"},
                            {320, 160, "Who minds the roof?"},
                            {520, 235, "Who takes the door?"}};
    for (const platform::Size screen : {platform::Size{640, 1136}, {1536, 2048}, {1080, 2340}}) {
        setup.device.screen = screen;
        boot().tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION);
        const double fill = std::max(screen.width / 640, screen.height / 1136);
        for (int position = 0; position < QUEUE_COUNT; ++position) {
            const std::string name = "position" + std::to_string(position);
            player->reach(name);
            const auto& button = player->get<platform::Button>(name);
            const platform::Rect area = button.globalTransform().apply(button.touchArea());
            EXPECT_NEAR(area.center().x, screen.width / 2 + (strips[position].centerX - 320) * fill, 0.01)
                << "position " << position << " stands over its hero on a screen of " << screen.width;
            EXPECT_NEAR(area.width, strips[position].width * fill, 0.01) << "position " << position;

            player->tapInto(name, GAME_STATE_CHARACTER_LINEUP);
            EXPECT_THAT(player->texts(), Contains(strips[position].question))
                << "the line-up asks for position " << position;
            player->tapInto("button1", GAME_STATE_CHARACTER_SELECTION);
        }
    }
}

} // namespace
} // namespace app
