/*
 * Plays sounds and music in a booted app and checks what arrives at a recording mixer. play()
 * looks a sound up by name and yields null when the manager refuses it. The tests move time on
 * with player->run(), which lets intervals pass, fades finish and sounds reach their end.
 */
#include "framework/core/AudioManager.h"
#include "support/GameTest.h"

namespace app {
namespace {

using framework::AudioInstance;
using framework::AudioManager;

class AudioTest : public GameTest {
protected:
    AudioTest() { boot(); }

    static AudioManager& audio() { return AudioManager::instance(); }
    static AudioInstance* play(std::string_view name, double volume = 1) {
        return audio().playSound(audio().getAudioItemId(name), volume);
    }
    platform::RecordingMixer& mixer() { return player->host().mixer(); }
};

// "elevator_blast" has a volume factor of 0.9, an interval of 100 ms and two instances.
TEST_F(AudioTest, ASoundKeepsToItsFactorItsIntervalAndItsInstances) {
    audio().setSoundVolume(0.5);
    EXPECT_NE(play("elevator_blast", 0.5), nullptr);
    // The general volume of 0.5 and the call's own 0.5 make 0.25, which the factor of 0.9 scales
    // to 0.225.
    EXPECT_DOUBLE_EQ(mixer().plays().back().playback.volume, 0.9 * 0.25);
    // No time has passed since the first play, so the interval refuses this one.
    EXPECT_EQ(play("elevator_blast"), nullptr);
    player->run(0.12);
    EXPECT_NE(play("elevator_blast"), nullptr);
    player->run(0.12);
    // The interval has passed again, but both instances are now taken.
    EXPECT_EQ(play("elevator_blast"), nullptr);
}

TEST_F(AudioTest, OnlyASoundThatReachesItsEndReportsIt) {
    int ends = 0;
    AudioInstance& held = *play("celebration");
    AudioInstance& stopped = *play("holy_beam");
    platform::Subscriptions listeners;
    for (AudioInstance* sound : {&held, &stopped}) {
        listeners.add(*sound, framework::EVENT_PLAYBACK_COMPLETE, [&] { ++ends; });
    }
    stopped.stop();
    held.pause();
    player->interrupt();
    player->run(10);
    EXPECT_EQ(ends, 0);

    held.resume();
    // Switching sound off does not swallow the end of a sound that is under way: held still
    // reports it, while the stopped one stays silent.
    audio().disableSound();
    player->run(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, MusicFadesOutBeforeTheNextTrackAndIsNotRestartedByAskingAgain) {
    player->run(0.5);
    const platform::Mixer::Voice menu = mixer().plays().back().voice;
    audio().playMusic(audio().getAudioItemId("music_2"));
    audio().playMusic(audio().getAudioItemId("music_1"));
    player->run(0.1);
    EXPECT_TRUE(mixer().isPlaying(menu));
    // Neither request has started a track yet, as the old one is still fading.
    EXPECT_EQ(mixer().plays().size(), 1);

    player->run(0.2);
    EXPECT_FALSE(mixer().isPlaying(menu));
    EXPECT_TRUE(mixer().plays().back().playback.loop);
    // Two requests have added just one play.
    EXPECT_EQ(mixer().plays().size(), 2);
}

TEST_F(AudioTest, TheSettingsSurviveARestart) {
    audio().disableSound();
    audio().setMusicVolume(0.3);
    player->restart();
    EXPECT_TRUE(audio().musicEnabled());
    EXPECT_EQ(audio().musicVolume(), 0.3);
    // Sound is still off after the restart, so the play is refused, while music kept its own
    // switch and volume.
    EXPECT_EQ(play("celebration"), nullptr);
}

} // namespace
} // namespace app
