/*
 * Checks the order in which queued messages are shown and when they are dropped. The fixture
 * listens to the shown and hidden events of the one FeedbackSystem and logs them as + or - and the
 * message. watch() moves time on in quarter seconds, updating the queue before it runs the player,
 * and the tests compare the log.
 */
#include "app/hud/FeedbackSystem.h"
#include "platform/display/Quad.h"
#include "support/GameTest.h"

namespace app {
namespace {

class FeedbackSystemTest : public GameTest {
protected:
    FeedbackSystemTest() {
        boot();
        listeners.add(feedback(), EVENT_MESSAGE_SHOWN,
                      [this](const auto& shown) { log += '+' + shown.message; });
        listeners.add(feedback(), EVENT_MESSAGE_HIDDEN,
                      [this](const auto& gone) { log += '-' + gone.message; });
    }

    static FeedbackSystem& feedback() { return FeedbackSystem::instance(); }

    void watch(int seconds) {
        for (int quarter = 0; quarter < 4 * seconds; ++quarter) {
            feedback().update();
            player->run(0.25);
        }
    }

    std::string log;
    platform::Subscriptions listeners;
};

TEST_F(FeedbackSystemTest, ShowsTheMostUrgentFirstAndDropsWhatHasWaitedTooLong) {
    // NEXT ranks between the default priority and HIGH, so patient overtakes a, which was added
    // first. Urgent holds the screen for 5 s, longer than the 4.5 s that stale may wait.
    constexpr int NEXT = 600;
    feedback().addMessage("a");
    feedback().addMessage("stale", nullptr, NEXT, 3, 4.5);
    feedback().addMessage("patient", nullptr, NEXT, 3, 6);
    feedback().addMessage("b");
    feedback().addMessage("urgent", nullptr, FeedbackSystem::MESSAGE_PRIORITY_HIGH, 5);
    watch(5);
    EXPECT_EQ(log, "+urgent");
    watch(15);
    EXPECT_EQ(log, "+urgent-urgent+patient-patient+a-a+b-b")
        << "a message that waits longer than it may is dropped unseen, and one that waits less is shown";
}

TEST_F(FeedbackSystemTest, PriorityNowClearsTheScreenButWaitsItsTurnAndResetDropsAll) {
    const auto icon = std::make_shared<platform::Quad>(100, 100);
    feedback().addMessage("a");
    feedback().addMessage("b", icon);
    watch(1);
    feedback().addMessage("now", nullptr, FeedbackSystem::MESSAGE_PRIORITY_NOW);
    watch(1);
    EXPECT_EQ(icon->bounds().right(), 640);

    // The reset hides b, which logs -b, and drops the message still waiting, so the next 5 s show
    // nothing.
    feedback().reset();
    watch(5);
    EXPECT_EQ(log, "+a-a+b-b");
    EXPECT_EQ(icon->parent(), nullptr);
}

} // namespace
} // namespace app
