/*
 * Turns character records into checked definitions, filed in a table by id. A RecordReader serves
 * one record: it reads the figures, then the display data and animations, then the sets of attacks
 * and deaths, and last checks the sequences that the run triggers itself. The order matters,
 * because the later parts rely on the behaviour and the sequences read before them. The first
 * fault throws a DataError, so a caller gets either a whole table or none.
 */
#include "app/character/CharacterDataReader.h"

#include "framework/core/AudioManager.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"

namespace app {
namespace {

using platform::format;
using platform::Record;

// Must keep the order of AnimationEvent, since the index of a name is cast to the event:
// "EVENT_DIE" at index 2 becomes EVENT_DIE.
constexpr std::array<std::string_view, ANIMATION_EVENT_COUNT> EVENT_NAMES{
    "EVENT_LAND", "EVENT_ATTACK", "EVENT_DIE", "EVENT_JUMP", "EVENT_CROUCH_STAND"};

// Makes sure that the slot exists before handing it out: id 5 needs a table of at least 6. Use the
// reference before the table grows again, as growth may move the elements.
template <typename T>
T& slotFor(std::vector<T>& table, int id) {
    const auto index = static_cast<std::size_t>(id);
    framework::expandVector(table, index + 1);
    return table[index];
}

platform::Point readPoint(Record entry) {
    return {entry["x"].number(), entry["y"].number()};
}

/// Reads one character record, and checks everything that a run will rely on.
class RecordReader {
public:
    RecordReader(Record record, const CharacterLookups& lookups) : record_(record), lookups_(lookups) {}

    // Call it once per reader, since it moves `data_` out at the end.
    CharacterData read() {
        readFigures();
        readDisplay();
        readAnimations();
        data_.attackProbabilities = readSets<AttackData>("attacks");
        data_.deathProbabilities = readSets<DeathData>("deaths");
        checkStockSequences();
        return std::move(data_);
    }

private:
    [[noreturn]] void refuse(std::string_view fault) const {
        throw platform::DataError(fault, format("dat14, character %s", record_["id"].text("without an id")));
    }

    // A missing key reads as -1 and is refused like a negative one. The upper bound limits how far
    // a code can make slotFor grow a table, and where `highest` is the last value of an enum it
    // keeps the cast within that enum.
    int readCode(Record entry, std::string_view key, int highest = MAX_CHARACTER_CODE) const {
        const int code = entry[key].integer(-1);
        if (code < 0 || code > highest)
            refuse(format("\"%s\" is missing or out of range", key));
        return code;
    }

    void readFigures() {
        data_.id = readCode(record_, "id");
        data_.behaviorType =
            static_cast<BehaviorType>(readCode(record_, "behavior", BEHAVIOR_TYPE_ENEMY_BOSS));
        data_.health = record_["health"].number();
        data_.healthRegenRate = record_["health-regen-rate"].number();
        data_.attackRate = record_["attack-rate"].number();
        data_.dps = record_["dps"].number();
        data_.displayHealth = record_["display-health"].number();
        data_.displayAttack = record_["display-attack"].number();
        data_.landImpact = record_["land-impact"].number();
        data_.standardCurrency = record_["std-curr"].number();
        if (data_.health <= 0)
            refuse("it has no health");

        const std::vector<Record> displacements = record_["displacement"].items();
        // The transform below writes into a fixed array without checking its end, so the count has
        // to match first.
        if (displacements.size() != data_.displacements.size())
            refuse("it needs one displacement for each of the three lanes");
        std::transform(displacements.begin(), displacements.end(), data_.displacements.begin(), readPoint);

        data_.nameTextId = record_["name-text-id"].text();
        if (!data_.nameTextId.empty())
            data_.nameText = lookups_.text(data_.nameTextId);
        if (const std::string sound = record_["celebrate-sound"].text(); !sound.empty())
            data_.celebrateSoundId = lookups_.audioId(sound);
    }

    void readDisplay() {
        CharacterDisplayData& display = data_.displayData;
        display.id = data_.id;
        display.rigletMcId = record_["riglet-mc-id"].text();
        display.scmlAsset = record_["scml-asset"].text();
        display.poolSize = readCode(record_, "pool-size");
        display.poolIncrementSize = record_["pool-increment-size"].integer();
        display.hitType = static_cast<HitType>(readCode(record_, "hit-type", HIT_TYPE_METAL));
        display.hitObjects = record_["hit-objects"].integer();
        display.deathObjects = record_["death-objects"].integer();
        display.coinObjects = record_["coin-objects"].integer();
        display.lifeBarPositions = readAnchors("lifebar-positions");
        display.hitPositions = readAnchors("hit-positions");
    }

    std::vector<Anchor> readAnchors(std::string_view key) const {
        std::vector<Anchor> anchors;
        // A state listed twice keeps its later anchor. A state left out has none, and the animator
        // then stays with the anchor before.
        for (const Record entry : record_[key].items())
            slotFor(anchors, readCode(entry, "state")) = readPoint(entry);
        return anchors;
    }

    void readAnimations() {
        for (const Record entry : record_["animation-sequences"].items()) {
            CharacterAnimationData animation{readCode(entry, "id")};
            for (const Record step : entry["sequence"].items()) {
                animation.sequence.push_back(
                    {static_cast<AnimationState>(readCode(step, "state")), step["animation"].text()});
            }
            // The animator would end an empty sequence at once, without playing anything or
            // setting a state.
            if (animation.sequence.empty())
                refuse(format("sequence %s has no steps", animation.id));
            // A later sequence with the same id replaces the earlier one.
            slotFor(data_.displayData.animations, animation.id) = animation;
        }
        for (const Record entry : record_["animation-events"].items()) {
            const auto name = std::find(EVENT_NAMES.begin(), EVENT_NAMES.end(), entry["type"].text());
            if (name == EVENT_NAMES.end())
                refuse(format("there is no event \"%s\"", entry["type"].text()));
            data_.displayData.events.push_back({entry["animation"].text(), entry["time"].number(),
                                                static_cast<AnimationEvent>(name - EVENT_NAMES.begin())});
        }
    }

    template <typename Move>
    Move readMove(Record entry) const {
        Move move;
        move.id = readCode(entry, "id");
        move.probability = entry["probability"].number();
        move.impact = entry["impact"].number();
        move.trigger = entry["trigger"].integer(-1);
        // Relies on readAnimations having filled the sequences. A missing trigger is -1, which
        // becomes an index beyond any table, so it is refused as well.
        requireSequence(move.trigger);
        for (const Record sound : entry["sounds"].items())
            move.sounds.push_back(lookups_.audioId(sound.text()));
        if constexpr (std::is_same_v<Move, AttackData>)
            move.damage = entry["damage"].number();
        return move;
    }

    template <typename Move>
    MoveSets<Move> readSets(std::string_view key) const {
        // Heroes need set 0, the others sets 0 and 1. Making them up front lets the check at the
        // end look at `sets[1]` even when the record lists no sets.
        MoveSets<Move> sets(data_.behaviorType == BEHAVIOR_TYPE_PLAYER ? 1 : 2);
        for (const Record entry : record_[key].items()) {
            auto& set = slotFor(sets, readCode(entry, "id"));
            // A set id that comes twice starts afresh, so the later set wins instead of adding to
            // the earlier.
            set.clear();
            for (const Record item : entry[key].items()) {
                const Move move = readMove<Move>(item);
                // A negative probability weighs nothing: -1 and 3 become the weights 0 and 3. The
                // move itself keeps the number as read.
                set.push_back({move, std::max(move.probability, 0.0)});
            }
            // This also holds for a set without moves, so a listed set has to offer at least one
            // with weight.
            if (std::none_of(set.begin(), set.end(), [](const auto& move) { return move.weight > 0; }))
                refuse(format("no move of set %s of its %s can be chosen", entry["id"].integer(), key));
            framework::normalizeDistribution(set);
        }
        // Catches the needed sets that the record never listed. Gaps above set 1 are not refused
        // and stay empty.
        if (sets[0].empty() || (data_.behaviorType != BEHAVIOR_TYPE_PLAYER && sets[1].empty()))
            refuse(format("it lacks a set of %s for a lane", key));
        return sets;
    }

    void requireSequence(int trigger) const {
        if (!data_.displayData.findSequence(trigger))
            refuse(format("it has no sequence %s", trigger));
    }

    /// The sequences that the run itself triggers.
    void checkStockSequences() const {
        if (data_.id == CHARACTER_ID_RISING_ZOMBIE)
            requireSequence(ANIM_TRIGGER_RAISE_GRAVE);
        if (data_.behaviorType == BEHAVIOR_TYPE_PLAYER) {
            // A hero may be sent to any lane, and attacks only from the idle of the one it stands on.
            for (const int trigger : {ANIM_TRIGGER_IDLE_STAND, ANIM_TRIGGER_IDLE_UP, ANIM_TRIGGER_CELEBRATE})
                requireSequence(trigger);
            return;
        }
        for (const int trigger : {ANIM_TRIGGER_IDLE_AIR, ANIM_TRIGGER_LAND_STAND, ANIM_TRIGGER_LAND_CROUCH})
            requireSequence(trigger);
        // A boss needs these two on top of the three that every enemy needs.
        if (data_.behaviorType == BEHAVIOR_TYPE_ENEMY_BOSS) {
            requireSequence(ANIM_TRIGGER_STAND_JUMP);
            requireSequence(ANIM_TRIGGER_CROUCH_STAND);
        }
    }

    Record record_;
    const CharacterLookups& lookups_;
    CharacterData data_;
};

} // namespace

CharacterTable readCharacters(Record list, const CharacterLookups& lookups) {
    CharacterTable table;
    for (const Record record : list.items()) {
        auto data = std::make_unique<const CharacterData>(RecordReader(record, lookups).read());
        // With a repeated id the earlier definition is swapped into `data` and freed at the end of
        // this pass, so the later one stays. Ids without a record keep a null slot.
        slotFor(table, data->id).swap(data);
    }
    return table;
}

CharacterTable readCharacters(Record list) {
    // The lookups are a temporary that lives until the call returns, which is long enough for the
    // readers that refer to it.
    return readCharacters(list, {framework::getText, [](const std::string& name) {
                                     return framework::AudioManager::instance().getAudioItemId(name);
                                 }});
}

} // namespace app
