/*
 * Checks the fraction that the loading bar shows, for a table of stage weights, current stages and
 * progress values.
 */
#include "app/splash/SplashLoadingScreen.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace app {
namespace {

TEST(SplashTest, TheBarShowsTheStagesBeforeTheCurrentOneAndItsShareOfTheProgress) {
    // Earlier stages count in full and the current one by its progress: 0.25 + 0.75 * 0.5 = 0.625.
    // Stage -1 shows the bare progress, and 0.7 + 0.7 * 0.5 = 1.05 is capped at 1.
    const struct {
        std::vector<double> stages;
        int stage;
        double progress;
        double shown;
    } cases[] = {
        {{}, -1, 0.4, 0.4},        {{0.5, 0.5}, -1, 0.4, 0.4}, {{0.5, 0.5}, 0, 0.4, 0.2},
        {{0.5, 0.5}, 1, 0.4, 0.7}, {{0.5, 0.5}, 1, 1, 1},      {{0.25, 0.75}, 1, 0.5, 0.625},
        {{0.7, 0.7}, 1, 0.5, 1},
    };
    platform::HeadlessHost host;
    const auto splash = std::make_shared<SplashLoadingScreen>(host);
    for (const auto& [stages, stage, progress, shown] : cases) {
        splash->setStages(stages);
        splash->setCurrentStage(stage);
        splash->update(progress);
        EXPECT_DOUBLE_EQ(splash->fraction(), shown)
            << "progress " << progress << " of stage " << stage << " of " << testing::PrintToString(stages);
    }
}

} // namespace
} // namespace app
