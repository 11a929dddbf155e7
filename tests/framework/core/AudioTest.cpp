/*
 * Plays music and sounds through AudioManager into a recording mixer and compares how loud three
 * clips are, frame by frame. The fixture packs the clips into a zip archive in memory, loads it as
 * an external library and then enables audio with a fade time of 0.4 s. A test then changes the
 * music, a switch or a window, steps the host by 0.1 s at a time, and reads the loudness of the
 * latest voice of a clip.
 */
#include "framework/CoreFixture.h"
#include "framework/core/AssetManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ExtButton.h"
#include "framework/core/Window.h"

#include <zip.h>

namespace framework {
namespace {

using platform::Bytes;
using platform::RecordingMixer;
using Levels = std::vector<std::string>;

/// A zip archive, in memory, that stores these files as they are.
Bytes zipOf(const std::vector<std::pair<std::string, Bytes>>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive takes over one reference to the source and drops it in zip_close. This second
    // one keeps the buffer alive so that the finished archive can be read back from it.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : files) {
        // The last argument 0 leaves the bytes with the caller. libzip reads them as late as
        // zip_close, so the contents must live until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // Closing writes the archive into the buffer, so reading has to come after it.
    zip_close(archive);
    zip_source_open(buffer);
    // The position at the end gives the size of the archive; the second seek goes back to the
    // start for the read.
    zip_source_seek(buffer, 0, SEEK_END);
    Bytes bytes(static_cast<std::size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // Gives up the reference that was kept above.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

/// Two looping tracks, one at half volume, and a long sound, loaded as a game would load them.
class MusicTest : public CoreFixture {
protected:
    // The order matters: `start` copies assetsXml and audioXml into the host's files, so both must
    // be filled first, and the zip must be in place before the library is loaded. The clips are
    // members and therefore exist before this body runs.
    MusicTest() {
        assetsXml = R"(<assets><library name="sounds" url="sounds.zip">
            <customData name="tune_a" file="a.ogg"/><customData name="tune_b" file="b.ogg"/>
            <customData name="knock" file="k.ogg"/></library></assets>)";
        audioXml = R"(<audio>
            <music name="tune_a" volFactor="0.5" loop="true" minInterval="100" cachedInstances="1"/>
            <music name="tune_b" volFactor="1" loop="true" minInterval="100" cachedInstances="1"/>
            <sound name="knock" volFactor="1" loop="false" minInterval="0" cachedInstances="2"/></audio>)";
        host.patchedFiles().put("sounds.zip",
                                zipOf({{"a.ogg", clips[0]}, {"b.ogg", clips[1]}, {"k.ogg", clips[2]}}));
        start(R"(<quiet music=""/><tuneful music="tune_b"/>
            <knocker><components><door triggerSound="knock"/></components></knocker>)");
        AssetManager& assets = AssetManager::instance();
        assets.loadLibraryQueue(assets.queueExternalLibraries({"sounds"}));
        host.run(0.1);
        // With 0.4 s, one step of 0.1 s moves a fade by a quarter, which gives round numbers in
        // the expected levels.
        audio().setAudioFadeTime(0.4);
        audio().enableAudio();
    }

    static AudioManager& audio() { return AudioManager::instance(); }
    static int item(const char* name) { return audio().getAudioItemId(name); }

    /// How loud the latest playing of each clip is now, as "tune_a tune_b knock".
    std::string levels() {
        std::string text;
        for (const Bytes& clip : clips) {
            // There is no break below, so the last matching play wins. A clip that has not been
            // played keeps NO_VOICE and shows as 0.000.
            platform::Mixer::Voice voice = platform::Mixer::NO_VOICE;
            for (const RecordingMixer::Play& play : host.mixer().plays()) {
                if (play.clip == RecordingMixer::idOf(clip)) {
                    voice = play.voice;
                }
            }
            char level[16];
            std::snprintf(level, sizeof level, "%.3f", host.mixer().loudness(voice));
            text += (text.empty() ? "" : " ") + std::string(level);
        }
        return text;
    }

    /// The levels now, and after each of that many frames of 0.1 s, a quarter of the fade time.
    Levels levelsOver(int frames) {
        // The list starts with the levels before any step, so levelsOver(5) returns six entries.
        Levels seen{levels()};
        for (int frame = 0; frame < frames; ++frame) {
            host.step(0.1);
            seen.push_back(levels());
        }
        return seen;
    }

    // Searches from the newest play backwards, so an earlier, stopped voice of the same clip does
    // not count. A voice that is held in silence still counts as playing, and a clip without a
    // play gives false.
    bool playing(int clip) {
        const auto& plays = host.mixer().plays();
        for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
            if (play->clip == RecordingMixer::idOf(clips[clip])) {
                return host.mixer().isPlaying(play->voice);
            }
        }
        return false;
    }

    // The arguments differ so that idOf can tell the clips apart, since plays are matched to clips
    // by that id.
    const Bytes clips[3] = {RecordingMixer::emptySound(600), RecordingMixer::emptySound(601),
                            RecordingMixer::emptySound(602)};
};

TEST_F(MusicTest, AChangeOfTrackFadesTheOldOneOutBeforeTheNewOneFadesIn) {
    audio().playMusic(item("tune_a"));
    // tune_a has a volume factor of 0.5, so a quarter of the fade adds 0.125 per frame and the
    // fourth frame reaches 0.500.
    EXPECT_EQ(levelsOver(5), (Levels{"0.000 0.000 0.000", "0.125 0.000 0.000", "0.250 0.000 0.000",
                                     "0.375 0.000 0.000", "0.500 0.000 0.000", "0.500 0.000 0.000"}))
        << "a new track rises to its volume factor over the fade time";
    EXPECT_TRUE(host.mixer().plays().back().playback.loop) << "music loops";

    audio().playMusic(item("tune_b"));
    // The repeated request must not restart the fade that the first one began.
    audio().playMusic(item("tune_b"));
    // The fourth frame takes tune_a from 0.125 to 0 and already gives tune_b its first quarter,
    // 0.250.
    EXPECT_EQ(levelsOver(5), (Levels{"0.500 0.000 0.000", "0.375 0.000 0.000", "0.250 0.000 0.000",
                                     "0.125 0.000 0.000", "0.000 0.250 0.000", "0.000 0.500 0.000"}))
        << "the old track sinks to silence, and the new one starts in the frame that stops it";
    EXPECT_FALSE(playing(0)) << "a track that has faded out is stopped";

    // After one step tune_b has sunk from 0.500 to 0.250, and from there it climbs by 0.250 a
    // frame once it is wanted again.
    audio().playMusic(item("tune_a"));
    host.step(0.1);
    audio().playMusic(item("tune_b"));
    EXPECT_EQ(levelsOver(3),
              (Levels{"0.000 0.250 0.000", "0.000 0.500 0.000", "0.000 0.750 0.000", "0.000 1.000 0.000"}))
        << "a track that is wanted again while it fades out rises again from where it was";
    // One play for each track: tune_a was asked for a second time but given up before tune_b had
    // faded out, so it never started again.
    EXPECT_EQ(host.mixer().plays().size(), 2) << "asking for the track that plays does not restart it";

    audio().playMusic(AudioManager::NO_ITEM);
    EXPECT_EQ(levelsOver(4), (Levels{"0.000 1.000 0.000", "0.000 0.750 0.000", "0.000 0.500 0.000",
                                     "0.000 0.250 0.000", "0.000 0.000 0.000"}));
    EXPECT_FALSE(playing(1)) << "asking for no music stops the track once it has faded out";
    EXPECT_EQ(audio().currentMusic(), AudioManager::NO_ITEM);
}

TEST_F(MusicTest, WithoutAFadeTimeTheTrackChangesAtOnce) {
    audio().setAudioFadeTime(0);
    audio().playMusic(item("tune_a"));
    // No step lies between the request and the check, so the change has to happen within the call.
    EXPECT_EQ(levels(), "0.500 0.000 0.000");
    audio().playMusic(item("tune_b"));
    EXPECT_EQ(levels(), "0.000 1.000 0.000");
    EXPECT_FALSE(playing(0));
    audio().playMusic(AudioManager::NO_ITEM);
    EXPECT_FALSE(playing(1));
}

TEST_F(MusicTest, SwitchesAndVolumesTakeEffectAtOnceAndHoldWhatTheySilence) {
    audio().setAudioFadeTime(0);
    audio().playMusic(item("tune_a"));
    // The knock's own factor of 1 times the 0.8 passed here gives the 0.800 in the table below.
    ASSERT_NE(audio().playSound(item("knock"), 0.8), nullptr);
    // The steps build on one another, so both halved volumes stay in force to the end: music at
    // 0.5 * 0.5 = 0.250 and sound at 0.8 * 0.5 = 0.400. Switching something back on must restore
    // exactly these levels.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] { audio().setMusicVolume(0.5); }, "0.250 0.000 0.800"},
        {[] { audio().setSoundVolume(0.5); }, "0.250 0.000 0.400"},
        {[] { audio().disableMusic(); }, "0.000 0.000 0.400"},
        {[] { audio().enableMusic(); }, "0.250 0.000 0.400"},
        {[] { audio().disableSound(); }, "0.250 0.000 0.000"},
        {[] { audio().enableSound(); }, "0.250 0.000 0.400"},
        {[] { audio().disableAudio(); }, "0.000 0.000 0.000"},
        {[] { audio().enableAudio(); }, "0.250 0.000 0.400"},
    };
    for (const auto& [change, heard] : steps) {
        change();
        EXPECT_EQ(levels(), heard) << "after the change " << &change - &steps[0].first;
        EXPECT_TRUE(playing(0) && playing(2)) << "what is switched off is held, not stopped";
    }

    audio().disableAudio();
    EXPECT_EQ(audio().playSound(item("knock")), nullptr) << "no sound starts while audio is off";
    // Sound is switched off while audio as a whole is off, so that enabling audio again leaves
    // just the sound switch closed. The two are independent, and a sound needs both open.
    audio().disableSound();
    audio().enableAudio();
    EXPECT_EQ(audio().playSound(item("knock")), nullptr) << "no sound starts while sound is off";
    audio().enableSound();
    EXPECT_NE(audio().playSound(item("knock")), nullptr) << "the knock has a second instance";
}

TEST_F(MusicTest, InTheBackgroundAllIsHeldAndOnReturnItFadesBackIn) {
    audio().playMusic(item("tune_a"));
    // One second outlasts the fade, so tune_a stands at its full 0.500 before the pause.
    host.run(1);
    ASSERT_NE(audio().playSound(item("knock")), nullptr);
    audio().pause();
    // The first entry is taken before any step: pausing silences at once, without a fade.
    EXPECT_EQ(levelsOver(1), (Levels{"0.000 0.000 0.000", "0.000 0.000 0.000"}));
    EXPECT_TRUE(playing(0) && playing(2));
    audio().resume();
    // Both voices rise over the same four frames, tune_a by 0.125 and the knock by 0.250, although
    // a sound that is newly played does not fade in.
    EXPECT_EQ(levelsOver(5), (Levels{"0.000 0.000 0.000", "0.125 0.000 0.250", "0.250 0.000 0.500",
                                     "0.375 0.000 0.750", "0.500 0.000 1.000", "0.500 0.000 1.000"}));
    audio().resume();
    EXPECT_EQ(levels(), "0.500 0.000 1.000") << "a second resume changes nothing";
}

TEST_F(MusicTest, AWindowWithMusicOfItsOwnStartsItWhenItShows) {
    audio().setAudioFadeTime(0);
    audio().playMusic(item("tune_a"));
    for (const char* name : {"quiet", "tuneful"}) {
        const auto window = std::make_shared<Window>();
        // The name must be set before initFromXml, which uses it to find the window's element in
        // windows.xml.
        window->setName(name);
        window->initFromXml();
        window->show();
    }
    EXPECT_EQ(levels(), "0.000 1.000 0.000");
}

TEST_F(MusicTest, AButtonPlaysItsTriggerSound) {
    const auto window = std::make_shared<Window>();
    window->setName("knocker");
    // The child's name ties it to the <door> element with the trigger sound, and its size puts the
    // tap at 50, 50 inside it.
    window->add<ExtButton>("door")->setSize(100, 100);
    window->initFromXml();
    // The tap is delivered through the game root, so the window has to be attached to it.
    GameBase::instance().addChild(window);
    host.tap({50, 50});
    EXPECT_EQ(levels(), "0.000 0.000 1.000");
}

} // namespace
} // namespace framework
