#include "app/gameplay/Camera.h"
#include "app/gameplay/Elevator.h"
#include "app/hud/FeedbackSystem.h"
#include "app/stats/GameStatsManager.h"
#include "platform/data/Format.h"
#include "support/Golden.h"
#include "support/RunTest.h"

#include <map>
#include <optional>
#include <sstream>

namespace app {
namespace {

constexpr PerLane<const char*> LANE_NAMES{"left", "roof", "right"};
/// Smaller rises of health are a hero's own recovery, which the transcript leaves out.
constexpr double RAISE = 0.05;

/// Watches a run frame by frame and writes down what a player would notice: who arrives where and from which
/// side, each swing and blow, stamina, coins, the floors, the party's fall and the end. Times are the run
/// clock's.
class Transcript {
public:
    explicit Transcript(Player& player) : player_(player) {
        GameplayManager& run = GameplayManager::instance();
        subscriptions_.add(LevelManager::instance(), EVENT_WAVE_STARTED, [this](const WaveStartedData& data) {
            note(platform::format("wave %s begins on floor %s, speed %s", data.waveNumber, floor(),
                                  fixed(data.wave.waveData().speedMultiplier)));
        });
        subscriptions_.add(LevelManager::instance(), EVENT_LEVEL_COMPLETE, [this] {
            note("the level is complete: the party celebrates and the car leaves");
        });
        subscriptions_.add(
            FeedbackSystem::instance(), EVENT_MESSAGE_SHOWN, [this](const FeedbackMessage& shown) {
                note(platform::format("the message \"%s\" shows for %s s", shown.message, shown.duration));
            });
        subscriptions_.add(run, EVENT_PLAYER_DIED, [this] { note("a hero falls: the countdown begins"); });
        subscriptions_.add(run, EVENT_LEVEL_ENDED, [this](int reason) {
            const platform::DisplayObject& car = GameplayManager::instance().elevator();
            note(platform::format("the level ends (%s) after %s px with %s coins; the car stands at (%s, %s)",
                                  reason == LEVEL_END_REASON_DIED ? "died" : "complete",
                                  static_cast<int>(GameStatsManager::instance().runDistance()),
                                  GameStatsManager::instance().runStandardCurrency(), car.x(), car.y()));
        });
        for (const RezKit& kit : run.rezkits()) {
            rezkits_.push_back(kit.consumableQuantity);
        }
    }

    /// Once a frame.
    void look() {
        GameplayManager& run = GameplayManager::instance();
        if (run.time().time() == 0) {
            ++stillFrames_;
            return;
        }
        if (!clockStarted_) {
            note(platform::format("the clock starts after %s still frames", stillFrames_));
            clockStarted_ = true;
            for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
                const Character& hero = *run.playerCharacters()[lane];
                note(platform::format("the %s hero, %s, stands at (%s, %s) facing %s", LANE_NAMES[lane],
                                      hero.id(), hero.sprite()->x(), hero.sprite()->y(),
                                      hero.sprite()->scaleX()));
            }
        }
        lookAtTheCar();
        lookAtTheBeam();
        lookAtTheView();
        lookAtTheShaft();
        lookAtTheEnemies();
        lookAtTheHeroes();
        for (std::size_t id = 0; id < rezkits_.size(); ++id) {
            if (const int stock = run.rezkits()[id].consumableQuantity; stock != rezkits_[id]) {
                note(platform::format("rez kit %s is used, %s left", id, stock));
                rezkits_[id] = stock;
            }
        }
    }

    std::string text() const { return text_.str(); }

private:
    struct Seen {
        int number = 0;
        int lane = 0;
        bool ready = false;
        double health = 0;
    };

    struct HeroSeen {
        double health = 1;
        double lastAttackTime = 0;
    };

    static std::string fixed(double value) {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(2);
        out << (std::abs(value) < 0.005 ? 0 : value);
        return out.str();
    }

    static int floor() { return static_cast<int>(GameStatsManager::instance().runDistance() / FLOOR_HEIGHT); }

    void note(const std::string& line) {
        text_ << std::setw(6) << fixed(GameplayManager::instance().time().time()) << "  " << line << '\n';
    }

    std::string nameOf(const Character& enemy, const Seen& seen) const {
        return platform::format("#%s %s %s", seen.number,
                                enemy.behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS ? "boss" : "zombie",
                                enemy.id());
    }

    void lookAtTheCar() {
        const bool breaking = GameplayManager::instance().elevator().breaking();
        if (breaking != frontBreaking_) {
            note(breaking ? "the front blasts open" : "the front has fallen away");
            frontBreaking_ = breaking;
        }
        const bool controls = player_.find("attackButton1") != nullptr;
        if (controls != controlsShowing_) {
            note(controls ? "the controls show" : "the controls hide");
            controlsShowing_ = controls;
        }
    }

    /// The rez kit's shaft of light, from the moment it comes down until it is taken away.
    void lookAtTheBeam() {
        const platform::Container& effects = GameplayManager::instance().effectsLayer();
        if (effects.numChildren() > 0) {
            const platform::DisplayObject& beam = *effects.children().front();
            if (!beamWidth_) {
                note(platform::format("a holy beam comes down at (%s, %s)", beam.x(), beam.y()));
            }
            beamWidth_ = std::max(beamWidth_.value_or(0), beam.scaleX());
            beamHeight_ = std::max(beamHeight_, beam.scaleY());
        } else if (beamWidth_) {
            note(platform::format("the holy beam is taken away; it grew to %s x %s", fixed(*beamWidth_),
                                  fixed(beamHeight_)));
            beamWidth_.reset();
            beamHeight_ = 0;
        }
    }

    /// A shake that follows one of the same strength is not told apart from it.
    void lookAtTheView() {
        const double strength = GameplayManager::instance().camera().shakeStrength();
        if (strength != shakeStrength_ && strength != 0) {
            note(platform::format("the view shakes with strength %s", fixed(strength)));
        }
        shakeStrength_ = strength;
    }

    /// A tremor drops a lump of debris from high above into the layer behind the car.
    void lookAtTheShaft() {
        const auto& layers = GameplayManager::instance().camera().harness()->children();
        const auto* back =
            layers.empty() ? nullptr : dynamic_cast<const platform::Container*>(layers.front().get());
        const platform::DisplayObject* debris =
            back && back->numChildren() > 0 ? back->children().front().get() : nullptr;
        if (debris && (!debrisY_ || debris->y() < *debrisY_)) {
            note(platform::format("the shaft shakes, debris falls at x = %s", static_cast<int>(debris->x())));
        }
        debrisY_ = debris ? std::optional(debris->y()) : std::nullopt;
    }

    void lookAtTheEnemies() {
        std::map<const Character*, Seen> now;
        PerLane<std::string> blows;
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            for (const Character* enemy : GameplayManager::instance().enemyQueues()[lane]) {
                const auto before = seen_.find(enemy);
                Seen seen =
                    before != seen_.end() ? before->second : Seen{++arrivals_, lane, false, enemy->health()};
                if (before == seen_.end()) {
                    const PositionSlot& slot = *enemy->positionSlot();
                    note(platform::format("%s leaps into the %s lane, slot (%s, %s), from the %s",
                                          nameOf(*enemy, seen), LANE_NAMES[lane], slot.position.x,
                                          slot.position.y,
                                          enemy->sprite()->x() < slot.position.x ? "left" : "right"));
                } else if (seen.lane != lane) {
                    note(platform::format("%s hops from the %s lane to the %s lane", nameOf(*enemy, seen),
                                          LANE_NAMES[seen.lane], LANE_NAMES[lane]));
                    seen.lane = lane;
                }
                if (enemy->ready() && !seen.ready) {
                    note(platform::format("%s lands", nameOf(*enemy, seen)));
                }
                seen.ready = enemy->ready();
                if (enemy->health() < seen.health) {
                    blows[lane] += platform::format(", %s %s -> %s", nameOf(*enemy, seen),
                                                    fixed(seen.health / enemy->totalHealth()),
                                                    fixed(enemy->healthRatio()));
                    if (enemy->health() <= 0) {
                        blows[lane] += platform::format(" dies (coins %s)",
                                                        GameStatsManager::instance().runStandardCurrency());
                    }
                }
                seen.health = enemy->health();
                now[enemy] = seen;
            }
        }
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            if (!blows[lane].empty()) {
                note(platform::format("the %s hero's blow%s", LANE_NAMES[lane], blows[lane]));
            }
        }
        seen_ = std::move(now);
    }

    void lookAtTheHeroes() {
        GameplayManager& run = GameplayManager::instance();
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            const Character& hero = *run.playerCharacters()[lane];
            HeroSeen& seen = heroes_[lane];
            if (hero.lastAttackTime() != seen.lastAttackTime) {
                note(platform::format("the %s hero swings, stamina %s", LANE_NAMES[lane],
                                      fixed(run.stamina())));
                seen.lastAttackTime = hero.lastAttackTime();
            }
            if (hero.healthRatio() < seen.health || hero.healthRatio() > seen.health + RAISE) {
                note(platform::format("the %s hero's health %s -> %s", LANE_NAMES[lane], fixed(seen.health),
                                      fixed(hero.healthRatio())));
            }
            seen.health = hero.healthRatio();
        }
    }

    Player& player_;
    std::ostringstream text_;
    platform::Subscriptions subscriptions_;
    std::map<const Character*, Seen> seen_;
    PerLane<HeroSeen> heroes_;
    std::vector<int> rezkits_;
    int arrivals_ = 0;
    /// The first look comes before the run's first frame.
    int stillFrames_ = -1;
    bool clockStarted_ = false;
    bool frontBreaking_ = false;
    bool controlsShowing_ = false;
    std::optional<double> debrisY_;
    std::optional<double> beamWidth_;
    double beamHeight_ = 0;
    double shakeStrength_ = 0;
};

class RunTranscript : public RunTest {
protected:
    void playUntil(Transcript& transcript, std::string_view what, const std::function<bool()>& done,
                   double seconds = 120) {
        bot->playUntil(
            what,
            [&] {
                transcript.look();
                return done();
            },
            seconds);
    }
};

// Starts from the last floors of the first level, with a start-ahead: the bot fights, then holds every lane
// until stamina runs dry, then watches until a hero falls, takes the rez kit, and fights to the end.
TEST_F(RunTranscript, TheSameSeedAndInputGiveTheSameRunEventByEvent) {
    constexpr int LAST_START_AHEAD = 2;
    boot();
    gameplay().startAheads()[LAST_START_AHEAD].consumableQuantity = 1;
    gameplay().rezkits()[0].consumableQuantity = 1;
    startRun(0);
    Transcript transcript(*player);

    playUntil(transcript, "a while of fighting", [] { return runClock() >= 14; });
    bot->change({.style = BotSettings::Style::HOLDING_ALL});
    playUntil(transcript, "stamina to run low", [] { return gameplay().stamina() < 0.1; });
    bot->change(WATCHING);
    bool fell = false;
    const auto falling = gameplay().on(EVENT_PLAYER_DIED, [&] { fell = true; });
    playUntil(transcript, "a hero to fall", [&] { return fell; });
    const double fellAt = runClock();
    playUntil(transcript, "most of the countdown", [&] { return runClock() >= fellAt + 4; });
    player->tap("rezkitUseButton");
    bot->change({});
    playUntil(
        transcript, "the end", [] { return Game::states().currentStateId() == GAME_STATE_LEVEL_END; }, 300);

    tests::expectMatchesGolden("run-transcript", transcript.text());
}

} // namespace
} // namespace app
