/*
 * Checks how character records are read and how a character plays them. The reader tests take one
 * valid record, change a single value and look at the resulting table or error. The character
 * tests build a hero from the same record and a puppet of sliding images, then move time on in
 * small steps. Callbacks append their marks to one string, so its text shows both which were
 * called and in what order. A reaction can be set to change or destroy the hero from inside a
 * callback.
 */
#include "app/character/Character.h"
#include "animation/TestPuppet.h"
#include "app/character/CharacterDataReader.h"
#include "platform/data/DataError.h"
#include "platform/data/DataErrors.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using animation::TestPuppet;
using platform::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These two are sequence ids in heroRecord(), where the attacks and the death name them as
// triggers.
constexpr int STRIKE = 20;
constexpr int DIE = 21;

// The smallest hero that the reader accepts, which the tests then alter. Sequence 20 strikes and
// goes back to idle, sequence 21 dies and stays there. Event times are in seconds, and both events
// of "die" lie beyond the 200 ms that its animation lasts in makeHero().
Json heroRecord() {
    return Json::parse(
        R"({"id": 2, "behavior": 0, "health": 100, "health-regen-rate": 5, "std-curr": 3, "attack-rate": 0.5,
        "displacement": [{}, {"x": 3, "y": 4}, {}], "name-text-id": "names.t1", "pool-size": 2, "hit-type": 0,
        "lifebar-positions": [{"state": 1, "x": 0, "y": -200}, {"state": 8, "x": 0, "y": -50}],
        "animation-sequences": [
            {"id": 0, "sequence": [{"state": 1, "animation": "idle"}]},
            {"id": 3, "sequence": [{"state": 4, "animation": "idle"}]},
            {"id": 15, "sequence": [{"state": 16, "animation": "idle"}]},
            {"id": 20, "sequence": [{"state": 5, "animation": "attack_stand_0"}, {"state": 1, "animation": "idle"}]},
            {"id": 21, "sequence": [{"state": 8, "animation": "die"}]}],
        "animation-events": [{"animation": "attack_stand_0", "time": 0.3, "type": "EVENT_ATTACK"},
                             {"animation": "die", "time": 0.4, "type": "EVENT_LAND"},
                             {"animation": "die", "time": 0.45, "type": "EVENT_DIE"}],
        "attacks": [{"id": 0, "attacks": [{"id": 0, "damage": 10, "probability": 1, "trigger": 20, "sounds": ["thud"]},
                                          {"id": 2, "probability": 3, "trigger": 20}]}],
        "deaths": [{"id": 0, "deaths": [{"id": 0, "probability": 1, "trigger": 21}]}]})");
}

// Stands in for the text and sound lookups with results that can be foreseen: a text repeats its
// id, and a sound's number is the length of its name, so "thud" becomes 4.
CharacterTable read(const Json& record) {
    return readCharacters(record, {[](const std::string& id) { return "text of " + id; },
                                   [](const std::string& name) { return static_cast<int>(name.size()); }});
}

TEST(CharacterDataReader, FilesRecordsByIdAndResolvesTheirNames) {
    const CharacterTable table = read(heroRecord());
    // The table is indexed by character id, so a lone record with id 2 leaves empty places at 0
    // and 1.
    ASSERT_THAT(table, ElementsAre(testing::IsNull(), testing::IsNull(), testing::NotNull()));
    const CharacterData& hero = *table[2];
    EXPECT_EQ(hero.nameText, "text of names.t1");
    // The record names no such sound, which reads as -1.
    EXPECT_EQ(hero.celebrateSoundId, -1);
    EXPECT_EQ(hero.displacements[1], (platform::Point{3, 4}));

    const auto& attacks = hero.attackProbabilities.at(0);
    EXPECT_THAT(attacks.at(0).value.sounds, ElementsAre(4));
    // Weights are shares of the set's total: probabilities of 1 and 3 give the second attack 3 /
    // 4. The value itself keeps the 3 that was written.
    EXPECT_EQ(attacks.at(1).weight, 0.75);
    EXPECT_EQ(attacks.at(1).value.probability, 3);
}

TEST(CharacterDataReader, RefusesWhatARunCouldNotPlay) {
    const struct {
        const char* path;
        Json value;
        const char* fault;
    } cases[] = {
        {"/behavior", 3, "\"behavior\""},
        {"/behavior", 1, "lacks a set of attacks"},
        {"/health", 0, "no health"},
        {"/displacement/3", Json::object(), "displacement"},
        {"/lifebar-positions/0/state", 2e9, "\"state\""},
        {"/animation-sequences/2/id", 14, "no sequence 15"},
        {"/animation-sequences/2/sequence", Json::array(), "no steps"},
        // A hero stands idle on a side lane or under the roof, and only attacks from there.
        {"/animation-sequences/0/id", 4, "no sequence 0"},
        {"/animation-sequences/1/id", 4, "no sequence 3"},
        // The title animation raises this one from its grave.
        {"/id", 21, "no sequence 16"},
        {"/animation-events/0/type", "EVENT_SNEEZE", "EVENT_SNEEZE"},
        {"/attacks/0/attacks/1/trigger", 99, "no sequence 99"},
        {"/deaths/0/deaths/0/probability", 0, "can be chosen"},
    };
    for (const auto& broken : cases) {
        // A fresh copy for each row, so that the faults do not add up and hide one another.
        Json record = heroRecord();
        // Writing through a pointer creates what is missing, so "/displacement/3" adds a fourth
        // entry to the three that are there.
        record[Json::json_pointer(broken.path)] = broken.value;
        // The message must name the data file and the character as well as the fault. The row that
        // changes the id to 21 matches too, because "character 21" begins with "character 2".
        EXPECT_THAT([&] { read(record); }, testing::ThrowsMessage<platform::DataError>(AllOf(
                                               HasSubstr("dat14, character 2"), HasSubstr(broken.fault))))
            << "a record with " << broken.path << " = " << broken.value << " must be refused";
    }
}

TEST(CharacterDataReader, TakesEachCodeUpToItsHighestAndRefusesOneMore) {
    const struct {
        const char* path;
        int highest;
    } cases[] = {
        {"/id", MAX_CHARACTER_CODE},
        {"/lifebar-positions/0/state", MAX_CHARACTER_CODE},
        {"/animation-sequences/5/id", MAX_CHARACTER_CODE},
        {"/animation-sequences/0/sequence/0/state", MAX_CHARACTER_CODE},
        {"/hit-type", HIT_TYPE_METAL},
    };
    // The copy lands at index 5, which the third row addresses. In the other rows it repeats id 0,
    // and the record must still be taken.
    Json spare = heroRecord();
    // A sequence that nothing triggers, so that its id may be anything.
    spare["animation-sequences"].push_back(spare["animation-sequences"][0]);
    for (const auto& code : cases) {
        Json record = spare;
        const Json::json_pointer path(code.path);
        record[path] = code.highest;
        EXPECT_NO_THROW(read(record)) << code.path << " = " << code.highest << " must be taken";
        record[path] = code.highest + 1;
        // The error has to quote the last part of the path, so "/hit-type" must be reported as
        // "hit-type".
        EXPECT_THAT([&] { read(record); }, failsWith('"' + path.back() + '"', "out of range"))
            << code.path << " = " << code.highest + 1 << " must be refused";
    }
}

// Holds a hero that has been reset and set to stand idle, as if just taken into play. The puppet
// parts are a base class, so the renderer and the atlas exist before makeHero() needs them.
class CharacterTest : public testing::Test, public TestPuppet {
protected:
    CharacterTest() {
        hero->reset();
        hero->triggerAnimation(ANIM_TRIGGER_IDLE_STAND);
    }

    // Each mark makes its own instance of note(), so callbacks with different marks count as
    // different ones, and forget() with the same mark names exactly what hear() added.
    template <char Mark>
    void hear(AnimationEvent event) {
        hero->addAnimationEventCallback(event, CharacterCallback::of<&CharacterTest::note<Mark>>(*this));
    }

    template <char Mark>
    void forget(AnimationEvent event) {
        hero->removeAnimationEventCallback(event, CharacterCallback::of<&CharacterTest::note<Mark>>(*this));
    }

    template <char Mark>
    void note(Character&) {
        // The mark is added before the reaction runs, so a reaction can tell from heard.back() who
        // called it. Nothing is done with the character afterwards, since the reaction may have
        // destroyed it.
        heard += Mark;
        if (reaction)
            reaction();
    }

    /// Stops early once a callback has destroyed the hero.
    void advance(int tenths) {
        while (tenths-- > 0 && hero)
            hero->advanceTime(0.1);
    }

    std::unique_ptr<Character> makeHero() const {
        return std::make_unique<Character>(
            *table[2],
            make({slide("idle", 1000, true), slide("attack_stand_0", 500, false), slide("die", 200, false)}));
    }

    /// The hero dies, and every EVENT_DIE callback is called.
    void die() {
        // Stopping the sprite lets the trigger take effect at once instead of waiting for the
        // running animation. The 0.5 s that follow pass both events, at 0.4 and 0.45 s.
        hero->sprite()->stop();
        hero->triggerAnimation(DIE);
        advance(5);
    }

    // Must come before the hero, as makeHero() reads it. It is also destroyed after the hero, so a
    // pointer to one of its attacks stays good for the hero's whole life.
    CharacterTable table = read(heroRecord());
    std::unique_ptr<Character> hero = makeHero();
    std::string heard;
    std::function<void()> reaction;
};

TEST_F(CharacterTest, ATriggerWaitsForTheRunningAnimationAndTheLatestWins) {
    hero->triggerAnimation(STRIKE);
    // The trigger is only noted while an animation runs; the next advance takes it up.
    EXPECT_EQ(hero->animationState(), ANIM_STATE_IDLE_STAND);
    advance(1);
    EXPECT_EQ(hero->animationState(), ANIM_STATE_ATTACK_STAND);
    // No position is listed for the attack's state 5, so the one given for state 1 still holds.
    EXPECT_EQ(hero->lifeBarPosition(), (platform::Point{0, -200}));
    advance(5);
    // The blow lasts 500 ms, so five more tenths bring on the second step of the sequence.
    EXPECT_EQ(hero->animationState(), ANIM_STATE_IDLE_STAND);

    // With the sprite stopped, the strike starts immediately and the later triggers have to wait
    // for it. The death replaces the celebration that waited before it, and raising the grave
    // afterwards does not push it out.
    hero->sprite()->stop();
    hero->triggerAnimation(STRIKE);
    hero->triggerAnimation(ANIM_TRIGGER_CELEBRATE);
    hero->triggerAnimation(DIE);
    hero->triggerAnimation(ANIM_TRIGGER_RAISE_GRAVE);
    advance(4);
    EXPECT_EQ(hero->animationState(), ANIM_STATE_ATTACK_STAND);
    advance(20);
    EXPECT_EQ(hero->animationState(), ANIM_STATE_DIE_STAND);
    EXPECT_EQ(hero->lifeBarPosition(), (platform::Point{0, -50}));
}

TEST_F(CharacterTest, EveryStepStartsItsAnimationFromTheBeginning) {
    advance(5);
    hero->triggerAnimation(ANIM_TRIGGER_IDLE_UP);
    // Both idle sequences play "idle", which was partway through its 1000 ms. The advance that
    // changes the step leaves the rewound animation at 0.
    advance(1);
    EXPECT_EQ(hero->animationState(), ANIM_STATE_IDLE_UP);
    EXPECT_EQ(hero->sprite()->currentAnimation()->currentTime(), 0)
        << "a step that plays the animation already shown rewinds it";
}

TEST_F(CharacterTest, ResetForgetsTheSequenceThatWasRunning) {
    hero->sprite()->stop();
    hero->triggerAnimation(STRIKE);
    advance(2);
    hero->reset();
    // Ten tenths would be enough for the strike to end and its idle step to follow, if the
    // sequence had survived.
    advance(10);
    EXPECT_EQ(hero->animationState(), ANIM_STATE_NONE)
        << "a pooled character must not go on with its old steps";
}

TEST_F(CharacterTest, AnEventFiresOnTheAdvanceThatReachesItsTime) {
    hear<'l'>(EVENT_LAND);
    hero->triggerAnimation(DIE);
    // The advance that takes up the trigger already counts towards the event's time: 0.2 s here
    // and 0.2 s below make the 0.4 s.
    hero->advanceTime(0.2);
    EXPECT_THAT(heard, IsEmpty());
    hero->advanceTime(0.2);
    EXPECT_EQ(heard, "l") << "an event at 0.4 s fires once its step has run 0.4 s";
}

TEST_F(CharacterTest, HasteBringsTheBlowForwardOnlyDuringAnAttack) {
    hear<'a'>(EVENT_ATTACK);
    // Outside an attack the speed is not taken over and stays at 1, so it has to be set again once
    // the strike is running.
    hero->setAttackAnimationSpeed(1.5);
    EXPECT_EQ(hero->attackAnimationSpeed(), 1);

    hero->sprite()->stop();
    hero->triggerAnimation(STRIKE);
    hero->setAttackAnimationSpeed(1.5);
    advance(1);
    EXPECT_THAT(heard, IsEmpty());
    // At 1.5 times the speed the event at 0.3 s is due after 0.3 / 1.5 = 0.2 s, which is the
    // second tenth.
    advance(1);
    EXPECT_EQ(heard, "a");
    advance(20);
    EXPECT_EQ(heard, "a");
}

TEST_F(CharacterTest, EventsOutliveTheirAnimationAndFireLastToFirst) {
    hear<'l'>(EVENT_LAND);
    hear<'1'>(EVENT_DIE);
    hear<'2'>(EVENT_DIE);
    // Adding a callback again neither doubles it nor moves it: a second entry would give "121l", a
    // moved one "12l".
    hear<'1'>(EVENT_DIE);
    hero->triggerAnimation(DIE);
    advance(3);
    // The animation ended at 0.2 s, yet its step runs on to 0.5 s and passes both events in one
    // advance. The later event goes first, and within it the later callback, hence "2", "1" and
    // then "l".
    hero->advanceTime(0.2);
    EXPECT_EQ(heard, "21l");
}

TEST_F(CharacterTest, ARemovedCallbackIsNoLongerCalled) {
    hear<'l'>(EVENT_LAND);
    hear<'d'>(EVENT_DIE);
    forget<'d'>(EVENT_DIE);
    hero->triggerAnimation(DIE);
    advance(5);
    EXPECT_EQ(heard, "l");

    hero->removeAnimationEventCallbacks();
    hero->sprite()->stop();
    hero->triggerAnimation(DIE);
    advance(5);
    EXPECT_EQ(heard, "l") << "a character back in its pool calls nobody";
}

TEST_F(CharacterTest, ACallbackMayRestartOrDestroyTheCharacter) {
    hear<'l'>(EVENT_LAND);
    hear<'d'>(EVENT_DIE);
    hero->triggerAnimation(DIE);
    advance(1);
    reaction = [this] { hero->triggerAnimation(DIE); };
    // One long advance makes both events due. EVENT_DIE comes first and starts the sequence anew,
    // so the landing still left from the old run is dropped.
    hero->advanceTime(1);
    EXPECT_EQ(heard, "d");

    // This resets the pointer and so destroys the hero, unlike hero->reset(). The advance must
    // then return without calling the landing.
    reaction = [this] { hero.reset(); };
    hero->advanceTime(1);
    EXPECT_EQ(heard, "dd");
}

TEST_F(CharacterTest, ACallbackThatChangesTheListLeavesEveryOtherStillThereCalledOnceInOrder) {
    // Registered as a, b, c, so called as c, b, a.
    const struct {
        const char* change;
        char by;
        std::function<void()> make;
        // What is heard during the death in which the change is made; heardNext is what the
        // following death calls.
        std::string heardThen;
        std::string heardNext;
    } cases[] = {
        {"c removes itself", 'c', [this] { forget<'c'>(EVENT_DIE); }, "cba", "ba"},
        {"c removes a, which has not run yet", 'c', [this] { forget<'a'>(EVENT_DIE); }, "cb", "cb"},
        {"b removes c, which has run", 'b', [this] { forget<'c'>(EVENT_DIE); }, "cba", "ba"},
        {"c removes them all", 'c', [this] { hero->removeAnimationEventCallbacks(); }, "c", ""},
        {"c destroys the character", 'c', [this] { hero.reset(); }, "c", ""},
        {"c adds d, which waits for the next time", 'c', [this] { hear<'d'>(EVENT_DIE); }, "cba", "dcba"},
    };
    for (const auto& row : cases) {
        // Each row starts with a new hero, since an earlier row may have destroyed or changed the
        // last one.
        hero = makeHero();
        hear<'a'>(EVENT_DIE);
        hear<'b'>(EVENT_DIE);
        hear<'c'>(EVENT_DIE);
        bool changed = false;
        // The reaction refers to variables of this pass, so it is set again before the row's first
        // death. The flag lets the change happen once; otherwise the second death would repeat it
        // and blur what the first one left behind.
        reaction = [&] {
            if (heard.back() == row.by && !changed) {
                changed = true;
                row.make();
            }
        };
        heard.clear();
        die();
        EXPECT_EQ(heard, row.heardThen) << row.change;
        heard.clear();
        // After the row that destroys the hero there is nobody left to die, and the empty string
        // is what it expects.
        if (hero)
            die();
        EXPECT_EQ(heard, row.heardNext) << row.change << ", the next time";
    }
}

TEST_F(CharacterTest, ResetUndoesAWavesModifiers) {
    // Each modifier multiplies the record's value: health 100 x 2 = 200, attack rate 0.5 x 0.5 =
    // 0.25, regeneration 5 x 3 = 15.
    hero->applyModifiers(
        {.health = 2, .attack = 1.5, .attackRate = 0.5, .healthRegenRate = 3, .standardCurrency = 4});
    // Damage belongs to the chosen attack, so it is 0 until one is set and then 10 x 1.5 = 15.
    EXPECT_EQ(hero->damage(), 0);
    hero->setCurrentAttack(&table[2]->attackProbabilities[0][0].value);
    hero->setHealth(195);
    // Two seconds at 15 would lift 195 to 225, but health stops at the raised maximum of 200.
    hero->regenHealth(2);
    EXPECT_EQ(std::tuple(hero->health(), hero->damage(), hero->attackRate(), hero->healthRegenRate(),
                         hero->standardCurrency()),
              std::tuple(200, 15, 0.25, 15, 4 * table[2]->standardCurrency));
    hero->sprite()->setPlaybackSpeed(2);

    // The record's own values return, the chosen attack is dropped, and with no state running
    // there is no life bar position either.
    hero->reset();
    EXPECT_EQ(std::tuple(hero->health(), hero->damage(), hero->attackRate(), hero->healthRegenRate(),
                         hero->standardCurrency()),
              std::tuple(100, 0, 0.5, 5, table[2]->standardCurrency));
    EXPECT_FALSE(hero->lifeBarPosition());
    EXPECT_EQ(hero->sprite()->playbackSpeed(), 1);
}

} // namespace
} // namespace app
