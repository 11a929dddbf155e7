/*
 * Writes a run down as lines of timed events and compares the text with a stored golden one.
 * Transcript hears some events from the managers and characters; the rest it finds in look(), by
 * comparing the present picture with what it kept from the look before. RunTranscript::playUntil
 * calls look() ahead of its condition, so the text grows as the bot plays. The order of the steps
 * inside look() decides the order of lines within a frame, so moving one changes the golden text.
 * A Transcript is made after startRun, because it hooks onto the party's heroes.
 */
#include "app/gameplay/Camera.h"
#include "app/gameplay/Elevator.h"
#include "app/gameplay/background/Background.h"
#include "app/hud/FeedbackSystem.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/core/AssetManager.h"
#include "platform/data/Format.h"
#include "platform/ui/SlicedImage.h"
#include "support/Golden.h"
#include "support/RunTest.h"

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace app {
namespace {

// Indexed by lane. The centre lane is called the roof, because its hero stands on top of the car.
constexpr PerLane<const char*> LANE_NAMES{"left", "roof", "right"};
/// Smaller rises of health are a hero's own recovery, which the transcript leaves out.
constexpr double RAISE = 0.05;
// Indexed by power-up id and read through at(), so an id without a name throws instead of reading
// past the end.
constexpr std::array<const char*, 4> POWER_UP_NAMES{"medikit", "attack boost", "haste boost", "holy smite"};
/// A burst's coins that have all come down, with none thrown for this long, are all that it throws.
constexpr double LAST_COIN_SECONDS = 0.5;
/// A coin is taken to come from the nearest body that has just fallen within this distance.
constexpr double COIN_REACH = 100;

/// The least and the most of what has been seen.
struct Span {
    // Starts with low above high, so the first value added becomes both. At least one value has to
    // be added before the span is written, because whole() turns the two ends into ints.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    /// "a to b", or only "a" when they are the same.
    std::string between(const std::function<std::string(double)>& write) const {
        // Compares the written forms, not the values: 0.499 and 0.501 both read "0.50" and are
        // written once.
        return write(low) == write(high) ? write(low) : write(low) + " to " + write(high);
    }
    std::string whole() const {
        // Rounds outwards, so the span written encloses all that was seen: -12.3 to 40.2 gives
        // "-13..41".
        return platform::format("%s..%s", static_cast<int>(std::floor(low)),
                                static_cast<int>(std::ceil(high)));
    }
};

/// Where the sparkles of one effect have popped up.
struct SparkleKind {
    std::string_view what;
    std::vector<std::string_view> textures;
    bool inTwoColumns;
};

// A kind's place in this list is also its place in sparkles_. Each kind lists all the textures
// that count as one of its sparkles.
const std::array<SparkleKind, 2> SPARKLE_KINDS{{
    {"the attack boost's sparkles", {"steroids_effect_0", "steroids_effect_1", "steroids_effect_2"}, true},
    {"the haste boost's sparkles", {"adrenaline_effect_0", "adrenaline_effect_1"}, false},
}};

/// The first image of each holy beam, which comes down before its glow.
const std::vector<std::string_view> BEAM_TEXTURES{"rezeffect_0", "holy_smite_effect_0"};

// Goes by the texture that the object shows now, looked up by name in the first atlas. An object
// that is not an image gives false.
bool showsOneOf(const platform::DisplayObject& object, const std::vector<std::string_view>& names) {
    const auto* image = dynamic_cast<const platform::Image*>(&object);
    return image && std::any_of(names.begin(), names.end(), [image](std::string_view name) {
               return image->texture() == framework::texture(ATLAS_1, name);
           });
}

/// Watches a run frame by frame and writes down what a player would notice: who arrives where and from which
/// side, each swing and blow, stamina, coins, the floors, the party's fall and the end, and where and for how
/// long each effect shows. Times are the run clock's.
class Transcript {
public:
    // Subscribes to what the managers announce, and hooks onto each hero's attack animation so
    // that onHeroBlow hears a blow as it falls. The kits' stocks are copied so that look() can
    // tell when one is used.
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
            // A reason other than LEVEL_END_REASON_DIED is written as complete.
            note(platform::format("the level ends (%s) after %s px with %s coins; the car stands at (%s, %s)",
                                  reason == LEVEL_END_REASON_DIED ? "died" : "complete",
                                  static_cast<int>(GameStatsManager::instance().runDistance()),
                                  GameStatsManager::instance().runStandardCurrency(), car.x(), car.y()));
        });
        for (const RezKit& kit : run.rezkits()) {
            rezkits_.push_back(kit.consumableQuantity);
        }
        subscriptions_.add(PowerUpManager::instance(), EVENT_POWER_UP_ENABLED, [this](const PowerUp& on) {
            note(platform::format("the %s is switched on", POWER_UP_NAMES.at(on.id())));
            // Left for lookAtTheView(), which takes a shake that began in the same frame for the
            // boost's own. Switching on a different power-up clears it.
            hasteJustOn_ = on.id() == POWER_UP_HASTE_BOOST;
        });
        subscriptions_.add(PowerUpManager::instance(), EVENT_POWER_UP_DISABLED, [this](const PowerUp& off) {
            note(platform::format("the %s is switched off", POWER_UP_NAMES.at(off.id())));
        });
        for (Character* hero : run.playerCharacters()) {
            hero->addAnimationEventCallback(EVENT_ATTACK,
                                            CharacterCallback::of<&Transcript::onHeroBlow>(*this));
        }
    }

    // The callbacks point into this object, so they are taken off the characters before it goes.
    // The enemies come from landingHeard_, not seen_, because seen_ has forgotten those that have
    // left the queues.
    ~Transcript() {
        for (Character* hero : GameplayManager::instance().playerCharacters()) {
            hero->removeAnimationEventCallback(EVENT_ATTACK,
                                               CharacterCallback::of<&Transcript::onHeroBlow>(*this));
        }
        for (const Character* enemy : landingHeard_) {
            const_cast<Character*>(enemy)->removeAnimationEventCallback(
                EVENT_LAND, CharacterCallback::of<&Transcript::onEnemyLanding>(*this));
        }
    }

    // The registered callbacks name this very object; a copy would not be hooked up, yet its
    // destructor would try to unhook itself.
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    /// Once a frame.
    void look() {
        GameplayManager& run = GameplayManager::instance();
        if (run.time().time() == 0) {
            // The count starts at -1, so the first look, before any frame, notes the walls and
            // brings it to 0. Thirty more looks at a clock of 0 make it 30, the number written
            // when the clock starts.
            if (stillFrames_++ < 0) {
                lookAtTheWalls();
            }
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
        lookAtTheSparkles();
        lookAtTheHints();
        lookAtTheView();
        lookAtTheShaft();
        // Has to come before the landings and the coins: it fills seen_, from which a landing
        // takes the enemy's name, and opens the bursts that new coins are given to.
        lookAtTheEnemies();
        lookAtTheLandings();
        lookAtTheCoins();
        lookAtTheHeroes();
        lookAtTheBoostedBlows();
        lookAtTheSwell();
        lookAtTheLessons();
        // A kit's id is its index here. The new stock is stored along with the note, so one use
        // gives one line.
        for (std::size_t id = 0; id < rezkits_.size(); ++id) {
            if (const int stock = run.rezkits()[id].consumableQuantity; stock != rezkits_[id]) {
                note(platform::format("rez kit %s is used, %s left", id, stock));
                rezkits_[id] = stock;
            }
        }
    }

    std::string text() const { return text_.str(); }
    /// The run clock's time of the last shaft shake.
    double debrisFellAt() const { return debrisFellAt_; }

private:
    // What the last look knew of an enemy. The number is its place in the order of arrival and
    // stays with it when it hops. An enemy that leaves the queues is forgotten, so the same actor
    // gets a new number when it comes again.
    struct Seen {
        int number = 0;
        int lane = 0;
        bool ready = false;
        double health = 0;
    };

    // Health here is a share of the full health, 1 being full, whereas Seen holds points.
    struct HeroSeen {
        double health = 1;
        double lastAttackTime = 0;
    };

    // One showing of a kind of sparkles. An empty since means that none is showing. The places
    // hold where each sparkle was last, so one that turns up somewhere else counts as another pop.
    struct SparklesSeen {
        std::optional<double> since;
        std::map<const platform::DisplayObject*, platform::Point> places;
        /// By column, the left one first; a field of sparkles fills only the first.
        std::array<int, 2> pops{};
        std::array<Span, 2> x;
        std::array<Span, 2> y;
    };

    // Reads one pulse as a peak and the trough after it. The first drop in alpha sets falling,
    // which fixes the brightest value; the first rise after that sets risingAgain, which fixes the
    // darkest.
    struct HintSeen {
        platform::Rect area;
        /// Its first rise to the brightest and its fall back to the darkest, in seconds since the hints
        /// showed.
        double brightest = 0;
        std::optional<double> brightestAfter;
        bool falling = false;
        double darkest = 1;
        std::optional<double> darkestAfter;
        bool risingAgain = false;
    };

    /// The heroes' size while the attack boost swells them: from when, how large, and how long at the
    /// largest.
    struct Swell {
        double since = 0;
        double largest = 1;
        double largestFrom = 0;
        double largestUntil = 0;
        /// At the largest, left to right: a swollen hero keeps the way it faced.
        std::string facings;
    };

    // A blow struck under the attack boost, as things stood when it was heard: how many enemies
    // were in the lane and how many shakes the camera had begun so far.
    struct BoostedBlow {
        int lane = 0;
        std::size_t enemies = 0;
        int shakesBefore = 0;
    };

    // The flight of one coin. The burst is its key in bursts_; from and to are the run times of
    // its first and last sight, and first and last the places where it was then.
    struct CoinSeen {
        int burst = 0;
        double from = 0;
        double to = 0;
        platform::Point first;
        platform::Point last;
    };

    /// The coins thrown by one kill.
    struct CoinBurst {
        std::string who;
        platform::Point body;
        // Begins as the time of death and moves on with each coin thrown, so a kill that throws no
        // coins is also dropped after LAST_COIN_SECONDS.
        double lastThrow = 0;
        int flying = 0;
        std::vector<CoinSeen> landed;
    };

    // Two decimals. Values closer to zero than 0.005 are written as plain 0, so that -0.003 gives
    // "0.00" and not "-0.00".
    static std::string fixed(double value) {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(2);
        out << (std::abs(value) < 0.005 ? 0 : value);
        return out.str();
    }

    static std::string count(std::size_t number, std::string_view one, std::string_view many) {
        return platform::format("%s %s", number, number == 1 ? one : many);
    }

    // To the nearest whole number, which keeps small fractions of a pixel out of the text.
    // Span::whole rounds outwards instead.
    static int whole(double value) { return static_cast<int>(std::lround(value)); }

    static double runTime() { return GameplayManager::instance().time().time(); }

    // The floors travelled in full, cut off and not rounded: 2.9 floors count as 2.
    static int floor() { return static_cast<int>(GameStatsManager::instance().runDistance() / FLOOR_HEIGHT); }

    // The time fills six places, so lines stay level up to 999.99 s.
    void note(const std::string& line) {
        text_ << std::setw(6) << fixed(GameplayManager::instance().time().time()) << "  " << line << '\n';
    }

    // The arrival number keeps enemies with the same id apart. Whatever is not a boss is written
    // as a zombie.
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
        // The first attack button stands for all the controls.
        const bool controls = player_.find("attackButton1") != nullptr;
        if (controls != controlsShowing_) {
            note(controls ? "the controls show" : "the controls hide");
            controlsShowing_ = controls;
        }
    }

    /// The rez kit's shaft of light, from the moment it comes down until it is taken away.
    void lookAtTheBeam() {
        const auto& effects = GameplayManager::instance().effectsLayer().children();
        const auto found =
            std::find_if(effects.begin(), effects.end(), [](const platform::DisplayObjectPtr& image) {
                return showsOneOf(*image, BEAM_TEXTURES);
            });
        if (found != effects.end()) {
            const platform::DisplayObject& beam = **found;
            // An empty beamWidth_ means that no beam showed at the last look. The arrival is
            // therefore noted once, and the greatest scales are gathered until the beam is gone.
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
        const Camera& camera = GameplayManager::instance().camera();
        const double strength = camera.shakeStrength();
        if (strength != shakeStrength_ && strength != 0) {
            note(platform::format("the view shakes with strength %s", fixed(strength)));
        }
        shakeStrength_ = strength;

        const int begun = camera.shakesBegun();
        // The roll ends when a newer shake has begun or the view is still. If the boost's shake
        // was number 5, a tremor that makes the count 6 is written as giving way, and a strength
        // of 0 at count 5 as settling. Asked before a new roll is taken up, so that the old one is
        // closed first.
        if (rollSince_ && (begun != rollShake_ || strength == 0)) {
            note(platform::format("the haste boost's roll of the view %s after %s s",
                                  begun != rollShake_ ? "gives way to another shake" : "settles",
                                  fixed(runTime() - *rollSince_)));
            rollSince_.reset();
        }
        // A shake that began since the last look, in the frame in which the boost came on, is
        // taken for the boost's own. The flag is cleared below at each look, so a shake in a later
        // frame is not.
        if (hasteJustOn_ && begun != shakesCounted_) {
            rollSince_ = runTime();
            rollShake_ = begun;
        }
        hasteJustOn_ = false;
        shakesCounted_ = begun;
    }

    /// A tremor drops a lump of debris from high above into the layer behind the car.
    void lookAtTheShaft() {
        const auto& layers = GameplayManager::instance().camera().harness()->children();
        const auto* back =
            layers.empty() ? nullptr : dynamic_cast<const platform::Container*>(layers.front().get());
        const platform::DisplayObject* debris =
            back && back->numChildren() > 0 ? back->children().front().get() : nullptr;
        // Falling makes y grow, so a lump that is new or higher up than before belongs to another
        // tremor. The last y is dropped when the lump is gone, so the next one counts wherever it
        // first shows.
        if (debris && (!debrisY_ || debris->y() < *debrisY_)) {
            note(platform::format("the shaft shakes, debris falls at x = %s", static_cast<int>(debris->x())));
        }
        if (debris && (!debrisY_ || debris->y() < *debrisY_)) {
            // Kept for debrisFellAt(), with which the new player's test waits for a tremor later
            // than a given moment.
            debrisFellAt_ = runTime();
        }
        debrisY_ = debris ? std::optional(debris->y()) : std::nullopt;
    }

    void lookAtTheEnemies() {
        // Built anew at each look and swapped in at the end, so an enemy that is no longer in a
        // queue drops out.
        std::map<const Character*, Seen> now;
        // Collected by lane and written after the walk, so one swing that hits several enemies
        // makes one line.
        PerLane<std::string> blows;
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            for (const Character* enemy : GameplayManager::instance().enemyQueues()[lane]) {
                const auto before = seen_.find(enemy);
                // The arrival counter goes up for newcomers alone, since the second branch is not
                // evaluated for an enemy already known.
                Seen seen =
                    before != seen_.end() ? before->second : Seen{++arrivals_, lane, false, enemy->health()};
                if (before == seen_.end()) {
                    // An actor may come back for a later arrival with the callback still on it.
                    // The set lets it be added once, so a landing is not heard twice.
                    if (landingHeard_.insert(enemy).second) {
                        const_cast<Character*>(enemy)->addAnimationEventCallback(
                            EVENT_LAND, CharacterCallback::of<&Transcript::onEnemyLanding>(*this));
                    }
                    const PositionSlot& slot = *enemy->positionSlot();
                    note(platform::format("%s leaps into the %s lane, slot (%s, %s), from the %s",
                                          nameOf(*enemy, seen), LANE_NAMES[lane], slot.position.x,
                                          slot.position.y,
                                          enemy->sprite()->x() < slot.position.x ? "left" : "right"));
                } else if (seen.lane != lane) {
                    // The enemy is in another queue than at the last look but keeps its number, so
                    // the text can follow it from lane to lane.
                    note(platform::format("%s hops from the %s lane to the %s lane", nameOf(*enemy, seen),
                                          LANE_NAMES[seen.lane], LANE_NAMES[lane]));
                    seen.lane = lane;
                }
                if (enemy->ready() && !seen.ready) {
                    note(platform::format("%s lands", nameOf(*enemy, seen)));
                }
                seen.ready = enemy->ready();
                // A blow is read off as a drop in points and written as shares of the full health.
                // With 50 points in all, a drop from 30 to 10 gives "0.60 -> 0.20".
                if (enemy->health() < seen.health) {
                    blows[lane] += platform::format(", %s %s -> %s", nameOf(*enemy, seen),
                                                    fixed(seen.health / enemy->totalHealth()),
                                                    fixed(enemy->healthRatio()));
                    if (enemy->health() <= 0) {
                        blows[lane] += platform::format(" dies (coins %s)",
                                                        GameStatsManager::instance().runStandardCurrency());
                        // Opens a burst at the body's place, under a fresh number, for the coins
                        // that lookAtTheCoins() may find near it.
                        bursts_[nextBurst_++] = {nameOf(*enemy, seen), enemy->sprite()->position(),
                                                 runTime()};
                    }
                }
                seen.health = enemy->health();
                now[enemy] = seen;
            }
        }
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            if (!blows[lane].empty()) {
                // A drop in health is put down to the hero of that lane, whatever dealt it.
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
            // A swing shows as a changed time of the last attack, so one that strikes an empty
            // lane is written too.
            if (hero.lastAttackTime() != seen.lastAttackTime) {
                note(platform::format("the %s hero swings, stamina %s", LANE_NAMES[lane],
                                      fixed(run.stamina())));
                seen.lastAttackTime = hero.lastAttackTime();
            }
            // A loss of whatever size is noted, but a rise has to be more than RAISE within one
            // look: 0.40 to 0.41 is passed over, 0.40 to 0.75 is written.
            if (hero.healthRatio() < seen.health || hero.healthRatio() > seen.health + RAISE) {
                note(platform::format("the %s hero's health %s -> %s", LANE_NAMES[lane], fixed(seen.health),
                                      fixed(hero.healthRatio())));
            }
            // Stored even when nothing was noted, so a slow recovery does not add up until it
            // looks like a sudden rise.
            seen.health = hero.healthRatio();
        }
    }

    static std::string poseOf(const Character& enemy) {
        switch (enemy.animationState()) {
        case ANIM_STATE_LAND_CROUCH: return "crouches";
        case ANIM_STATE_LAND_STAND: return "stands";
        // Other poses are written by their number, so an unexpected one shows up in the text.
        default: return platform::format("takes pose %s", static_cast<int>(enemy.animationState()));
        }
    }

    /// Heard before the run's own handler, which turns the enemy to face the car, so written at the frame's
    /// end.
    void onEnemyLanding(Character& enemy) { landings_.push_back(&enemy); }

    void lookAtTheLandings() {
        for (const Character* enemy : landings_) {
            // The enemies have been looked at just before, so one without an entry is no longer in
            // a queue and is passed over.
            if (const auto seen = seen_.find(enemy); seen != seen_.end()) {
                note(platform::format("%s %s on landing at (%s, %s), facing %s", nameOf(*enemy, seen->second),
                                      poseOf(*enemy), whole(enemy->sprite()->x()),
                                      whole(enemy->sprite()->y()), enemy->sprite()->scaleX()));
            }
        }
        landings_.clear();
    }

    /// The start scrolls the walls so that the floor behind the car has its door level with the car's.
    void lookAtTheWalls() {
        // Counted from 0, so this is the third wall; the same index goes to floorOf().
        constexpr std::size_t BEHIND_THE_CAR = 2;
        const Background& walls = GameplayManager::instance().background();
        const platform::DisplayObject& behind = *walls.children().at(BEHIND_THE_CAR);
        note(platform::format(
            "the walls show floor %s behind the car, %s px of it above the middle of the screen",
            walls.floorOf(BEHIND_THE_CAR), walls.pivot().y - behind.y()));
    }

    /// The power-ups' sparkles, from their first showing to their last: how often and where they popped up.
    void lookAtTheSparkles() {
        const platform::Container& effects = GameplayManager::instance().effectsLayer();
        for (std::size_t kind = 0; kind < SPARKLE_KINDS.size(); ++kind) {
            const SparkleKind& looks = SPARKLE_KINDS[kind];
            SparklesSeen& seen = sparkles_[kind];
            bool showing = false;
            for (const auto& sparkle : effects.children()) {
                if (!showsOneOf(*sparkle, looks.textures)) {
                    continue;
                }
                showing = true;
                const platform::Point place = sparkle->position();
                const auto before = seen.places.find(sparkle.get());
                // A sparkle counts as popping up when its object is new or has moved since the
                // last look. One that stays put for several frames is counted once.
                if (before == seen.places.end() || before->second != place) {
                    // The layer's x = 0 parts the columns, and a sparkle exactly on it counts as
                    // left.
                    const std::size_t column = looks.inTwoColumns && place.x > 0 ? 1 : 0;
                    ++seen.pops[column];
                    seen.x[column].add(place.x);
                    seen.y[column].add(place.y);
                    seen.places[sparkle.get()] = place;
                }
            }
            if (showing && !seen.since) {
                seen.since = runTime();
            } else if (!showing && seen.since) {
                const auto where = [&seen](std::size_t column) {
                    // A column without pops has an empty span, which must not be written, so it
                    // says "never" instead.
                    return seen.pops[column] == 0
                               ? std::string("never")
                               : platform::format("%s times within x %s, y %s", seen.pops[column],
                                                  seen.x[column].whole(), seen.y[column].whole());
                };
                note(platform::format(
                    "%s go after %s s: %s", looks.what, fixed(runTime() - *seen.since),
                    looks.inTwoColumns ? platform::format("the left column popped up %s, the right column %s",
                                                          where(0), where(1))
                                       : platform::format("they popped up %s", where(0))));
                // Starts over, so that a second use of the same boost gets a count of its own.
                seen = {};
            }
        }
    }

    /// The tutorial's tap hints pulse while the run waits under a lesson, so the host's clock times them.
    void lookAtTheHints() {
        // The host's timer counts in milliseconds.
        const double seconds = player_.host().timer() / 1000;
        bool showing = false;
        for (const auto& child : GameplayManager::instance().effectsLayer().children()) {
            // The hints are known by their type: a sliced image in the effects layer is taken for
            // one.
            if (!dynamic_cast<const platform::SlicedImage*>(child.get())) {
                continue;
            }
            showing = true;
            // They showed, and began to pulse, in the frame just played.
            hintsSince_ = hintsSince_.value_or(seconds - 1 / player_.host().frameRate());
            const double after = seconds - *hintsSince_;
            HintSeen& hint = hints_[child.get()];
            hint.area = child->bounds();
            const double alpha = child->alpha();
            // With alpha going 0.2, 0.6, 1.0, 0.7, 0.3, 0.5, the brightest is 1.0 at the third
            // look. The drop to 0.7 ends that search and begins the next, which finds 0.3 at the
            // fifth look, and the rise to 0.5 closes it. Later pulses change neither.
            if (!hint.falling && alpha > hint.brightest) {
                hint.brightest = alpha;
                hint.brightestAfter = after;
            } else if (!hint.falling && alpha < hint.brightest) {
                hint.falling = true;
            }
            if (hint.falling && !hint.risingAgain && alpha < hint.darkest) {
                hint.darkest = alpha;
                hint.darkestAfter = after;
            } else if (hint.falling && alpha > hint.darkest) {
                hint.risingAgain = true;
            }
        }
        // Goes on to write once the last hint has gone. With none showing and none seen before
        // there is nothing to write.
        if (showing || !hintsSince_) {
            return;
        }
        std::vector<HintSeen> fromTheLeft;
        for (const auto& [image, hint] : hints_) {
            fromTheLeft.push_back(hint);
        }
        // The map is ordered by address, which can change from one run of the program to the next.
        // Sorting by the left edge keeps the text the same.
        std::sort(fromTheLeft.begin(), fromTheLeft.end(),
                  [](const HintSeen& a, const HintSeen& b) { return a.area.x < b.area.x; });
        const auto secondsOrNever = [](const std::optional<double>& after) {
            return after ? fixed(*after) + " s" : std::string("never");
        };
        std::string each;
        for (const HintSeen& hint : fromTheLeft) {
            each += platform::format("; one over x %s..%s, y %s..%s, at its brightest, %s, after %s and at "
                                     "its darkest, %s, after %s",
                                     whole(hint.area.x), whole(hint.area.right()), whole(hint.area.y),
                                     whole(hint.area.bottom()), fixed(hint.brightest),
                                     secondsOrNever(hint.brightestAfter), fixed(hint.darkest),
                                     secondsOrNever(hint.darkestAfter));
        }
        note(platform::format("the tap hints go after pulsing for %s s%s", fixed(seconds - *hintsSince_),
                              each));
        // Cleared so that the hints of a later lesson are timed from their own first showing.
        hints_.clear();
        hintsSince_.reset();
    }

    void lookAtTheSwell() {
        double size = 0;
        for (const Character* hero : GameplayManager::instance().playerCharacters()) {
            // The upright scale is used because the sideways one also carries the way a hero
            // faces. The largest of the party stands for them all.
            size = std::max(size, hero->sprite()->scaleY());
        }
        if (size > 1 && !swell_) {
            swell_ = Swell{runTime()};
        }
        if (!swell_) {
            return;
        }
        // With sizes 1.0, 1.1, 1.2, 1.2, 1.1, 1.0 the largest is 1.2, from the third look until
        // the fourth, and the line is written at the sixth. The facings are taken anew with each
        // larger size, so they belong to the largest.
        if (size > swell_->largest) {
            swell_->largest = size;
            swell_->largestFrom = runTime();
            const auto& heroes = GameplayManager::instance().playerCharacters();
            swell_->facings = platform::format("%s, %s and %s", heroes[QUEUE_LEFT]->sprite()->scaleX(),
                                               heroes[QUEUE_CENTER]->sprite()->scaleX(),
                                               heroes[QUEUE_RIGHT]->sprite()->scaleX());
        }
        if (size == swell_->largest) {
            swell_->largestUntil = runTime();
        }
        if (size <= 1) {
            note(platform::format(
                "the heroes, swelling since %s s, were %s times their size (x scales %s) from %s s to %s s, "
                "and are their own size again",
                fixed(swell_->since), fixed(swell_->largest), swell_->facings, fixed(swell_->largestFrom),
                fixed(swell_->largestUntil)));
            swell_.reset();
        }
    }

    /// Every coin token that comes into view joins the burst of the nearest body that has just fallen.
    void lookAtTheCoins() {
        const platform::Texture& coin = framework::texture(ATLAS_1, "standard_currency_icon_2");
        for (const auto& child : GameplayManager::instance().elevator().children()) {
            const auto* image = dynamic_cast<const platform::Image*>(child.get());
            if (!image || !(image->texture() == coin)) {
                continue;
            }
            const auto flying = coins_.find(image);
            // Tokens are known by address, and there are three cases. A known one still in view
            // has its flight drawn out; a known one that is hidden has landed and is forgotten; an
            // unknown one in view is a new coin. A token used again after landing is thus counted
            // again.
            if (flying != coins_.end() && image->visible()) {
                flying->second.to = runTime();
                flying->second.last = image->position();
            } else if (flying != coins_.end()) {
                // The entry is there, because a burst is not erased while it has coins in flight.
                CoinBurst& burst = bursts_.at(flying->second.burst);
                burst.landed.push_back(flying->second);
                --burst.flying;
                coins_.erase(flying);
            } else if (image->visible()) {
                std::optional<int> nearest;
                // Starts at the reach, so a body has to be closer than 100 px, and each nearer one
                // takes over: of bodies at 80 and 60 px the second gets the coin. A coin with no
                // body near stays unknown and is tried again at the next look.
                double distance = COIN_REACH;
                for (const auto& [id, burst] : bursts_) {
                    const platform::Point away = image->position() - burst.body;
                    if (std::hypot(away.x, away.y) < distance) {
                        distance = std::hypot(away.x, away.y);
                        nearest = id;
                    }
                }
                if (nearest) {
                    CoinBurst& burst = bursts_.at(*nearest);
                    ++burst.flying;
                    burst.lastThrow = runTime();
                    coins_[image] = {*nearest, runTime(), runTime(), image->position(), image->position()};
                }
            }
        }
        for (auto burst = bursts_.begin(); burst != bursts_.end();) {
            // Half a second without a throw has to pass as well, since the coins thrown so far may
            // all be down before the next one goes up. A burst without coins is dropped without a
            // line.
            if (burst->second.flying == 0 && runTime() - burst->second.lastThrow > LAST_COIN_SECONDS) {
                if (!burst->second.landed.empty()) {
                    noteCoins(burst->second);
                }
                // erase() gives the next entry, so the loop must not step on as well.
                burst = bursts_.erase(burst);
            } else {
                ++burst;
            }
        }
    }

    void noteCoins(CoinBurst& burst) {
        std::vector<CoinSeen>& coins = burst.landed;
        // They were stored as they landed; the place and the gaps below need them in the order in
        // which they were thrown. The list must not be empty, which the caller sees to.
        std::sort(coins.begin(), coins.end(),
                  [](const CoinSeen& a, const CoinSeen& b) { return a.from < b.from; });
        Span seconds;
        Span aside;
        Span down;
        for (const CoinSeen& coin : coins) {
            seconds.add(coin.to - coin.from);
            aside.add(std::abs(coin.last.x - coin.first.x));
            down.add(coin.last.y);
        }
        // The mean gap between throws: four coins thrown from 10.0 s to 10.3 s are 0.10 s apart. A
        // single coin has no gap and would make this divide by zero.
        const std::string apart =
            coins.size() > 1
                ? platform::format(", %s s apart",
                                   fixed((coins.back().from - coins.front().from) / (coins.size() - 1)))
                : "";
        note(platform::format(
            "the coins of %s: %s up from (%s, %s) over the body at (%s, %s)%s, %s %s s, and %s down %s px "
            "aside at y %s",
            burst.who, count(coins.size(), "coin flies", "coins fly"), whole(coins.front().first.x),
            whole(coins.front().first.y), whole(burst.body.x), whole(burst.body.y), apart,
            coins.size() == 1 ? "for" : "each for", seconds.between(fixed),
            coins.size() == 1 ? "comes" : "come",
            aside.between([](double px) { return std::to_string(whole(px)); }),
            down.between([](double y) { return std::to_string(whole(y)); })));
    }

    /// Heard before the run's own handler deals the blow, so the shakes that a blow begins are those until
    /// the next blow or the end of the frame.
    void onHeroBlow(Character& hero) {
        const PowerUp* boost = PowerUpManager::instance().getPowerUp(POWER_UP_ATTACK_BOOST);
        if (boost && boost->enabled()) {
            const int lane = hero.positionSlot()->queueId;
            // Pushed in the order of the blows, which lookAtTheBoostedBlows() relies on to share
            // out the shakes.
            boostedBlows_.push_back({lane, GameplayManager::instance().enemyQueues()[lane].size(),
                                     GameplayManager::instance().camera().shakesBegun()});
        }
    }

    void lookAtTheBoostedBlows() {
        for (std::size_t i = 0; i < boostedBlows_.size(); ++i) {
            const BoostedBlow& blow = boostedBlows_[i];
            const Character& hero = *GameplayManager::instance().playerCharacters()[blow.lane];
            // If two blows were heard at counts of 7 and 8 and the count is now 10, the first
            // began one shake and the second two.
            const int until = i + 1 < boostedBlows_.size()
                                  ? boostedBlows_[i + 1].shakesBefore
                                  : GameplayManager::instance().camera().shakesBegun();
            note(platform::format("the %s hero's boosted blow falls on %s, and %s with it; the "
                                  "swing's own impact is %s",
                                  LANE_NAMES[blow.lane],
                                  blow.enemies == 0
                                      ? std::string("an empty lane")
                                      : "a lane with " + count(blow.enemies, "enemy", "enemies"),
                                  count(until - blow.shakesBefore, "shake begins", "shakes begin"),
                                  fixed(hero.currentAttack() ? hero.currentAttack()->impact : 0)));
        }
        boostedBlows_.clear();
    }

    void lookAtTheLessons() {
        const std::string_view state = Game::states().currentStateId();
        const bool lesson = state.starts_with("GAME_STATE_TUTORIAL");
        // Changing straight from one lesson to another notes the new one without a closing line.
        // Closing is noted when the state is no lesson at all.
        if (lesson && state != lesson_) {
            note(platform::format("the lesson %s shows", state));
        } else if (!lesson && !lesson_.empty()) {
            note("the lesson is closed");
        }
        lesson_ = lesson ? std::string(state) : std::string();
    }

    // Held by reference, so the player has to outlive the transcript.
    Player& player_;
    std::ostringstream text_;
    platform::Subscriptions subscriptions_;
    // Enemies in the queues at the last look.
    std::map<const Character*, Seen> seen_;
    PerLane<HeroSeen> heroes_;
    // The stock of each kit at the last look, by index.
    std::vector<int> rezkits_;
    int arrivals_ = 0;
    /// The first look comes before the run's first frame.
    int stillFrames_ = -1;
    bool clockStarted_ = false;
    bool frontBreaking_ = false;
    bool controlsShowing_ = false;
    std::optional<double> debrisY_;
    double debrisFellAt_ = 0;
    std::optional<double> beamWidth_;
    double beamHeight_ = 0;
    double shakeStrength_ = 0;
    /// Of the camera, at the last look.
    int shakesCounted_ = 0;
    // This list and the next are filled by callbacks while a frame is played, and written and
    // emptied by look().
    std::vector<BoostedBlow> boostedBlows_;
    std::vector<const Character*> landings_;
    bool hasteJustOn_ = false;
    /// The haste boost's own shake while it runs: since when, and which one it is.
    std::optional<double> rollSince_;
    int rollShake_ = 0;
    std::array<SparklesSeen, SPARKLE_KINDS.size()> sparkles_;
    std::map<const platform::DisplayObject*, HintSeen> hints_;
    std::optional<double> hintsSince_;
    std::optional<Swell> swell_;
    // The coins in flight, by their image. Each one's burst has an entry in bursts_.
    std::map<const platform::DisplayObject*, CoinSeen> coins_;
    // Kills whose coins are still awaited. The key is a running number and not the enemy, because
    // one actor can fall more than once in a run.
    std::map<int, CoinBurst> bursts_;
    int nextBurst_ = 0;
    std::string lesson_;
    std::set<const Character*> landingHeard_;
};

class RunTranscript : public RunTest {
protected:
    // Looks first and asks afterwards, so the frame that ends the wait is written down too, and a
    // condition that reads the transcript sees that frame's values.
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
    // Stocks are set between boot and startRun, on the live managers, so the run begins with them.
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
    // The countdown is still open 4 s after the fall, so the tap that follows finds the kit's
    // button.
    playUntil(transcript, "most of the countdown", [&] { return runClock() >= fellAt + 4; });
    player->tap("rezkitUseButton");
    bot->change({});
    playUntil(
        transcript, "the end", [] { return Game::states().currentStateId() == GAME_STATE_LEVEL_END; }, 300);

    tests::expectMatchesGolden("run-transcript", transcript.text());
}

// A new player's first run of the first level, with one attack boost and one haste boost: the bot holds the
// first lesson open for a while, fires the attack boost and holds every lane while it runs, then fires the
// haste boost just after a shaft shake, and fights to the end.
TEST_F(RunTranscript, ANewPlayerSeesTheLessonsAndTheBoostsWhereAndWhenTheyShould) {
    constexpr double LESSON_SECONDS = 3;
    setup.save["tutorial"]["enabled"] = true;
    for (const int id : {POWER_UP_ATTACK_BOOST, POWER_UP_HASTE_BOOST}) {
        setup.save["powerUps"]["powerUps"].push_back({{"id", id}, {"consumableQuantity", 1}});
    }
    boot();
    startRun(0);
    Transcript transcript(*player);
    // Looks and returns false, so that its negation can stand in front of a condition and have the
    // look taken each time.
    const auto watching = [&] {
        transcript.look();
        return false;
    };
    const auto boosted = [](int id) { return PowerUpManager::instance().getPowerUp(id)->enabled(); };

    playUntil(transcript, "the first lesson", [] {
        return Game::states().currentStateId() == GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK &&
               !Game::states().transitioning();
    });
    // Taken from the host's timer, in milliseconds, because the run waits while the lesson shows.
    const double lessonAt = player->host().timer();
    // Waits through the player and not the bot, so nothing closes the lesson meanwhile. The limit
    // is twice the 3 s that are to pass.
    player->waitUntil(
        "the lesson to be read",
        [&] { return !watching() && player->host().timer() >= lessonAt + LESSON_SECONDS * 1000; },
        2 * LESSON_SECONDS);
    playUntil(transcript, "the controls", [&] { return player->canReach("powerUp1"); });
    player->tap("powerUp1");
    bot->change({.style = BotSettings::Style::HOLDING_ALL});
    // This is also true before the boost comes on, so it depends on the tap above having switched
    // it on.
    playUntil(transcript, "the attack boost to run out", [&] { return !boosted(POWER_UP_ATTACK_BOOST); });
    bot->change({});
    // Right after a shaft shake, the haste boost's own shake has a while to settle before the next one.
    const double boostEnded = runClock();
    // A tremor from before the boost's end does not count; the wait is for the next one.
    playUntil(transcript, "the shaft to shake", [&] { return transcript.debrisFellAt() > boostEnded; });
    player->tap("powerUp2");
    playUntil(transcript, "the haste boost to run out", [&] { return !boosted(POWER_UP_HASTE_BOOST); });
    playUntil(
        transcript, "the end", [] { return Game::states().currentStateId() == GAME_STATE_LEVEL_END; }, 300);

    tests::expectMatchesGolden("run-transcript-new-player", transcript.text());
}

} // namespace
} // namespace app
