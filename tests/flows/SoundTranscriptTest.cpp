#include "platform/data/Format.h"
#include "player/Lists.h"
#include "support/Golden.h"
#include "support/RunTest.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

namespace app {
namespace {

using platform::RecordingMixer;

/// How each change of a voice reads.
const std::map<RecordingMixer::Change, std::string_view> CHANGE_WORDS{
    {RecordingMixer::Change::STARTED, "starts"},  {RecordingMixer::Change::PAUSED, "pauses"},
    {RecordingMixer::Change::RESUMED, "resumes"}, {RecordingMixer::Change::STOPPED, "is stopped"},
    {RecordingMixer::Change::ENDED, "ends"},
};

/// "GAME_STATE_LEVEL_END" reads "level end".
std::string screenName(std::string_view stateId) {
    std::string name(stateId.substr(std::string_view("GAME_STATE_").size()));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c == '_' ? ' ' : static_cast<char>(std::tolower(c)); });
    return name;
}

/// Listens to the mixer from the application's launch and writes down what a player hears: each sound and
/// track that starts, pauses, resumes, is stopped or ends, beside the screens as they come up and the run as
/// it pauses and goes on. Times are seconds since the launch. It also holds the rule that the run's sounds
/// pause and resume with the run, frame by frame.
class SoundTranscript {
public:
    explicit SoundTranscript(Player& player) : player_(player) {
        player.host().mixer().watch([this](const RecordingMixer::VoiceChange& change) { hear(change); });
        frames_ = player.host().on(platform::EVENT_FRAME_ENDED, [this] { look(); });
    }

    ~SoundTranscript() { player_.host().mixer().watch({}); }

    SoundTranscript(const SoundTranscript&) = delete;
    SoundTranscript& operator=(const SoundTranscript&) = delete;

    /// The looping voice that was started last and still plays, or none.
    std::string track() const {
        const auto latest = std::find_if(voices_.rbegin(), voices_.rend(),
                                         [](const auto& entry) { return entry.second.loop; });
        return latest == voices_.rend() ? "none" : voiceName(latest->first, latest->second);
    }

    /// Those of the run's sounds that have neither ended nor been stopped, paused or not.
    int runSoundsPlaying() const {
        return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                              [](const auto& entry) { return entry.second.ofTheRun; }));
    }

    /// The first moment at which one of the run's sounds did not keep step with the run; empty when none.
    const std::string& outOfStep() const { return outOfStep_; }

    std::string text() const { return text_.str(); }

private:
    struct Playing {
        std::string name;
        bool loop = false;
        bool paused = false;
        /// Started while the run went on, by the run or by anything else.
        bool ofTheRun = false;
    };

    static std::string voiceName(platform::Mixer::Voice voice, const Playing& heard) {
        return platform::format("%s (voice %s)", heard.name, voice);
    }

    /// The run's own flag says nothing while no run is stacked: during the start-up, say, it is not yet
    /// paused.
    static bool runGoesOn() {
        return Game::exists() && Game::states().isStateStacked(GAME_STATE_GAMEPLAY) &&
               !GameplayManager::instance().paused();
    }

    /// Also before any sound or screen that changes, so that the run's own change is written down first.
    void lookAtTheRun() {
        if (runGoesOn() != runWentOn_) {
            runWentOn_ = runGoesOn();
            note(runWentOn_ ? "the run goes on" : "the run pauses");
        }
    }

    /// Seconds since the launch, to the hundredth.
    std::string now() const {
        std::ostringstream out;
        out << std::fixed << std::setprecision(2) << player_.host().timer() / 1000;
        return out.str();
    }

    void note(const std::string& line) { text_ << std::setw(7) << now() << "  " << line << '\n'; }

    void hear(const RecordingMixer::VoiceChange& change) {
        lookAtTheRun();
        if (change.change == RecordingMixer::Change::STARTED) {
            voices_[change.voice] = {std::string(change.name), change.loop, false,
                                     runGoesOn() && !change.loop};
        }
        Playing& heard = voices_.at(change.voice);
        note(platform::format("%s %s%s", voiceName(change.voice, heard), CHANGE_WORDS.at(change.change),
                              change.change == RecordingMixer::Change::STARTED && change.loop ? ", looping"
                                                                                              : ""));
        heard.paused = change.change == RecordingMixer::Change::PAUSED;
        if (change.change == RecordingMixer::Change::STOPPED ||
            change.change == RecordingMixer::Change::ENDED) {
            voices_.erase(change.voice);
        }
    }

    /// At the end of each frame, when it has done all that it does.
    void look() {
        if (!listening_ && Game::exists()) {
            listening_ = true;
            screens_.add(Game::states(), framework::EVENT_ENTER_FINISHED,
                         [this](const framework::TransitionData& transition) {
                             lookAtTheRun();
                             note("the " + screenName(transition.toId()) + " screen is up");
                         });
            screens_.add(Game::states(), framework::EVENT_RAISE,
                         [this](const framework::TransitionData& transition) {
                             lookAtTheRun();
                             note("the " + screenName(transition.toId()) + " screen is on top again");
                         });
        }
        lookAtTheRun();
        for (const auto& [voice, heard] : voices_) {
            if (heard.ofTheRun && heard.paused == runWentOn_ && outOfStep_.empty()) {
                outOfStep_ = platform::format("at %s s %s is %s while the run %s", now(),
                                              voiceName(voice, heard), heard.paused ? "paused" : "playing",
                                              runWentOn_ ? "goes on" : "is paused");
            }
        }
    }

    Player& player_;
    std::ostringstream text_;
    /// The voices that play, by the order in which they started.
    std::map<platform::Mixer::Voice, Playing> voices_;
    bool listening_ = false;
    bool runWentOn_ = false;
    std::string outOfStep_;
    platform::Subscription frames_;
    platform::Subscriptions screens_;
};

class SoundTranscriptTest : public RunTest {
protected:
    /// More than a change of track takes.
    static constexpr double FADE_SECONDS = 1;

    /// With the transcript listening from the launch, so that it knows every voice.
    SoundTranscript& bootListening() {
        launch();
        recording.emplace(*player);
        player->boot();
        return *recording;
    }

    std::optional<SoundTranscript> recording;
};

// From the launch to the main menu, into a run that starts near the end of the first level, to the pause menu
// and back while the fight makes itself heard, once by the menu button and once by way of the background, on
// to the end of the level, the results and the main menu.
TEST_F(SoundTranscriptTest, EachScreenPlaysItsTrackAndTheRunsSoundsPauseWithTheRun) {
    constexpr int LAST_START_AHEAD = 2;
    SoundTranscript& transcript = bootListening();
    player->run(FADE_SECONDS);
    EXPECT_THAT(transcript.track(), testing::StartsWith("music_2 ")) << "the main menu's own track";

    gameplay().startAheads()[LAST_START_AHEAD].consumableQuantity = 1;
    gameplay().rezkits()[0].consumableQuantity = 1;
    player->tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
    tools::player::tapCard(*player, 0);
    player->waitForState(GAME_STATE_GAMEPLAY, 30);
    bot.emplace(*player, BotSettings{.usesRezKits = true});
    const auto hearTheFightFrom = [&](double seconds) {
        bot->playUntil("the fight to be heard",
                       [&] { return runClock() >= seconds && transcript.runSoundsPlaying() > 0; });
    };
    const auto waitUnderTheMenu = [&] {
        player->waitForState(GAME_STATE_INGAME_MENU);
        player->run(2);
        EXPECT_GT(transcript.runSoundsPlaying(), 0) << "the sounds of the run wait under the menu";
        EXPECT_THAT(transcript.track(), testing::StartsWith("music_1 ")) << "the menu keeps the run's track";
        player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
    };
    hearTheFightFrom(8);
    EXPECT_THAT(transcript.track(), testing::StartsWith("music_1 ")) << "the level's track";
    player->tap("menuButton");
    waitUnderTheMenu();
    // Back from the background the music plays again at once, and the run's sounds wait for the menu.
    hearTheFightFrom(30);
    player->interrupt();
    waitUnderTheMenu();
    ASSERT_TRUE(bot->playToEnd());

    player->run(FADE_SECONDS);
    const std::string celebration = transcript.track();
    EXPECT_THAT(celebration, testing::StartsWith("music_2 ")) << "the results screen's own track";
    player->pressBack();
    player->waitForState(GAME_STATE_MAIN_MENU);
    player->run(FADE_SECONDS);
    EXPECT_EQ(transcript.track(), celebration) << "the main menu goes on with the same track";

    EXPECT_EQ(transcript.outOfStep(), "");
    tests::expectMatchesGolden("sound-transcript", transcript.text());
}

TEST_F(SoundTranscriptTest, LeavingARunFromThePauseMenuStopsTheSoundsThatWaitedAndBringsBackTheMenusTrack) {
    const SoundTranscript& transcript = bootListening();
    startRun(0);
    bot->playUntil("the front to blast open", [&] { return transcript.runSoundsPlaying() > 0; });
    player->pressBack();
    player->waitForState(GAME_STATE_INGAME_MENU);
    ASSERT_GT(transcript.runSoundsPlaying(), 0);

    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
    player->run(FADE_SECONDS);
    EXPECT_EQ(transcript.runSoundsPlaying(), 0) << transcript.text();
    EXPECT_THAT(transcript.track(), testing::StartsWith("music_2 ")) << transcript.text();
    EXPECT_EQ(transcript.outOfStep(), "");
}

} // namespace
} // namespace app
