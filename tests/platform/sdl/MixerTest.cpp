/*
 * Runs the same playback tests against the SDL mixer and the silent one. The fixture builds both,
 * and the test parameter picks the one that `mixer` refers to. Time has to pass for either: `wait`
 * moves the silent mixer's clock and sleeps for the real one, and `endsSoon` polls by means of it.
 * The remaining tests cover the size limit for sound files and the length read from Ogg data.
 */
#include "platform/Environment.h"
#include "platform/data/DataError.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Ogg.h"
#include "platform/runtime/FolderFiles.h"
#include "platform/runtime/SilentMixer.h"
#include "platform/sdl/SdlMixer.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

Bytes tone(double seconds) {
    const ScratchFolder scratch;
    const std::string command = "sox -n -r 8000 '" + (scratch.path() / "tone.ogg").string() + "' synth " +
                                std::to_string(seconds) + " sine 440 vol 0.5";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return FolderFiles(scratch.path()).read("tone.ogg");
}

/// Holds the real mixer and the silent one to the same promises.
class MixerTest : public testing::TestWithParam<bool> {
protected:
    void wait(double seconds) {
        silent.advance(seconds);
        SDL_Delay(GetParam() ? Uint32(seconds * 1000) : 0);
    }

    bool endsSoon(Mixer::Voice voice) {
        // Gives up after 500 waits of 0.01 s, about 5 s, so a voice that never ends fails the test
        // instead of hanging it.
        for (int tries = 0; tries < 500 && mixer.isPlaying(voice); ++tries) {
            wait(0.01);
        }
        return !mixer.isPlaying(voice);
    }

    // Members are built in this order, so the dummy driver is already named when `real` is
    // constructed.
    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    SdlMixer real;
    SilentMixer silent;
    Mixer& mixer = GetParam() ? static_cast<Mixer&>(real) : silent;
};

TEST_P(MixerTest, AVoiceEndsUnlessItLoopsOrIsPaused) {
    const auto clip = mixer.load(tone(0.3), "tone");
    const Mixer::Voice looping = mixer.play(*clip, {.loop = true});
    const Mixer::Voice paused = mixer.play(*clip, {});
    mixer.setPaused(paused, true);
    // This voice plays the same 0.3 s clip, so by its end the other two would have ended as well,
    // had looping or pausing not worked.
    EXPECT_TRUE(endsSoon(mixer.play(*clip, {.pan = -0.5})));
    wait(0.05);
    EXPECT_TRUE(mixer.isPlaying(looping));
    EXPECT_TRUE(mixer.isPlaying(paused));

    mixer.setPaused(paused, false);
    EXPECT_TRUE(endsSoon(paused));
}

TEST_P(MixerTest, AnEndedVoiceHasNoSayOverItsSuccessor) {
    const auto clip = mixer.load(tone(0.3), "tone");
    const Mixer::Voice first = mixer.play(*clip, {.loop = true});
    std::size_t voices = 1;
    while (mixer.play(*clip, {.loop = true}) != Mixer::NO_VOICE) {
        ASSERT_LE(++voices, Mixer::VOICE_COUNT);
    }
    mixer.stop(first);
    const Mixer::Voice successor = mixer.play(*clip, {.loop = true});
    // The other voices still loop, so the successor can only have the place that `first` left. The
    // old handle must not stop it.
    mixer.stop(first);

    EXPECT_FALSE(mixer.isPlaying(first));
    EXPECT_TRUE(mixer.isPlaying(successor));
}

TEST_P(MixerTest, ShortAndLongClipsCanStartNearTheirEnd) {
    for (const double seconds : {10.0, 30.0}) {
        const auto clip = mixer.load(tone(seconds), "tone");
        // Starts at 9.9 s and at 29.9 s. Playing from the beginning instead would outlast the 5 s
        // that `endsSoon` allows.
        const Mixer::Voice voice = mixer.play(*clip, {.startSeconds = seconds - 0.1});
        EXPECT_NE(voice, Mixer::NO_VOICE);
        EXPECT_TRUE(endsSoon(voice)) << seconds;
    }
}

INSTANTIATE_TEST_SUITE_P(Mixers, MixerTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Real" : "Silent"; });

TEST(SdlMixerTest, RefusesAFileLargerThanItCanRead) {
    const ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    SdlMixer mixer;
    // At exactly the limit the content is judged; one byte more is refused for its size.
    Bytes file(SdlMixer::MAX_FILE_BYTES);
    EXPECT_THAT([&] { mixer.load(file, "noise"); }, failsWith("not an Ogg page"));
    file.push_back(0);
    EXPECT_THAT([&] { mixer.load(file, "noise"); }, failsWith("the sound is too large"));
}

TEST(OggTest, ReadsTheLengthAndRefusesWhatIsCutShort) {
    const Bytes file = tone(1.25);
    EXPECT_NEAR(ogg::duration(file), 1.25, 0.001);
    for (const std::size_t size : {std::size_t{0}, std::size_t{20}, std::size_t{40}, file.size() - 1}) {
        EXPECT_THROW(ogg::duration(ByteView(file).first(size)), DataError) << size;
    }
}

} // namespace
} // namespace platform
