/*
 * Runs a DesktopHost on SDL's offscreen video driver and notes the order of activations,
 * deactivations and frames in `story`. run hands the loop one step a frame, and the steps push
 * window events, raise signals, sleep or call exit. The last two tests do without the fixture: one
 * tries to start a host with no display, the other feeds made-up times to FramePacer.
 */
#include "platform/desktop/DesktopHost.h"

#include "platform/Environment.h"
#include "platform/display/Stage.h"
#include "platform/headless/RecordingMixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace platform {
namespace {

using testing::ElementsAre;

const DesktopOptions OPTIONS{"Test", "test", "Android"};

// Only queues the event. The host meets it when its loop next takes events, so its effect comes
// after the step that pushed it.
void pushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        subscriptions.add(host, EVENT_ACTIVATE, [this] { story.emplace_back("activate"); });
        subscriptions.add(host, EVENT_DEACTIVATE, [this] { story.emplace_back("deactivate"); });
    }

    /// Runs the loop, with the next of `steps` in each frame.
    int run(std::vector<std::function<void()>> steps) {
        // at() throws when the host runs more frames than there are steps, so a frame too many
        // cannot go unnoticed. The handler refers to locals of this call, and `frames` ends the
        // subscription before they go.
        std::size_t next = 0;
        const Subscription frames = host.stage().on(EVENT_ENTER_FRAME, [&] {
            story.emplace_back("frame");
            steps.at(next++)();
        });
        return host.run();
    }

    // The order of these members matters. SDL reads the variables when it starts, so they come
    // before the host; the subscriptions come last, so that they are gone before the story and the
    // host that they refer to.
    ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
    ScopedVariable audio{"SDL_AUDIODRIVER", "none"};
    DesktopHost host{OPTIONS};
    std::vector<std::string> story;
    Subscriptions subscriptions;
};

TEST_F(DesktopHostTest, FocusDecidesWhetherFramesRun) {
    const auto minimizeUnfocusedAndReturn = [] {
        // All five events wait in the queue before the second frame. They may cause just one
        // deactivation and one activation: being minimised while unfocused changes nothing more,
        // and being restored without focus does not wake the host.
        for (const Uint8 kind :
             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
              SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
            pushWindowEvent(kind);
        }
    };
    EXPECT_EQ(run({minimizeUnfocusedAndReturn, [this] { host.exit(3); }}), 3);
    EXPECT_THAT(story, ElementsAre("activate", "frame", "deactivate", "activate", "frame"));
}

class DesktopHostSignalTest : public DesktopHostTest, public testing::WithParamInterface<int> {};

// raise runs the signal handler within the frame. The loop must then end by itself with code 0,
// since a second frame would find no step.
TEST_P(DesktopHostSignalTest, DeactivatesAndThenExitsCleanly) {
    EXPECT_EQ(run({[] { std::raise(GetParam()); }}), 0);
    EXPECT_THAT(story, ElementsAre("activate", "frame", "deactivate"));
}

INSTANTIATE_TEST_SUITE_P(Signals, DesktopHostSignalTest, testing::Values(SIGINT, SIGTERM));

TEST_F(DesktopHostTest, WithoutASoundDeviceSoundsStillEnd) {
    const auto clip = host.mixer().load(RecordingMixer::emptySound(0.02), "blip");
    const Mixer::Voice voice = host.mixer().play(*clip, {});
    EXPECT_TRUE(host.mixer().isPlaying(voice));
    // The sleep is there to outlast the clip, so that its voice is over by the second frame though
    // no device took its samples.
    run({[] { SDL_Delay(30); }, [this] { host.exit(); }});
    EXPECT_FALSE(host.mixer().isPlaying(voice));
}

// With no driver named, SDL tries those it has. Each way to a screen is therefore closed by a
// variable of its own, and the constructor has to throw.
TEST(DesktopHostStartTest, RefusesToRunUnseenWithoutADisplay) {
    const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    const ScopedVariable x11("DISPLAY", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", "none");
    // A machine with a graphics card can show a window on its bare console.
    const ScopedVariable console("SDL_KMSDRM_DEVICE_INDEX", "99");
    EXPECT_THAT([] { DesktopHost host(OPTIONS); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

// At 10 frames a second the beats fall on 5, 5.1, 5.2 and so on. The frame at 5.13 is late, yet
// the next stays due at 5.2, hence a wait of 0.07. After the stall until 9 the missed beats are
// dropped and the next is due at 9.1.
TEST(FramePacerTest, KeepsTheBeatThroughLateFramesAndSkipsAStall) {
    FramePacer pacer;
    pacer.restart(5);
    const struct {
        double now;
        double passed;
        double wait;
    } frames[] = {{5, 0, 0.1}, {5.13, 0.13, 0.07}, {5.2, 0.07, 0.1}, {9, 3.8, 0.1}};
    for (const auto& frame : frames) {
        EXPECT_NEAR(pacer.beginFrame(frame.now, 10), frame.passed, 1e-9);
        EXPECT_NEAR(pacer.timeToNextFrame(frame.now), frame.wait, 1e-9);
    }
}

} // namespace
} // namespace platform
