/*
 * Builds the game's record for one character from its rig settings, its cast entry and its combat
 * figures. Clips supply the trigger sequences and timed events, attacks and deaths share the
 * checks in variant, and addAnchors poses the puppet to place the life bar and hit effects.
 * Positions are worked out with y pointing up and flipped in anchor as they are written. A clip
 * that lacks a needed event or a positive weight throws, so no partial record is returned.
 */
#include "pack/characters/Member.h"
#include "pack/characters/Source.h"

#include <algorithm>
#include <cmath>

namespace tools::pack::characters {
namespace {

using nlohmann::json;

// Added while y still points up, so it raises the bar above the head.
constexpr double LIFE_BAR_CLEARANCE = 14;
constexpr int FIGURE_DECIMALS = 2;
// An index into the rig's "displacement" list.
constexpr int CENTER_LANE = 1;
constexpr int STATE_IDLE_CROUCH = 3;
constexpr int STATE_IDLE_UP = 4;

// The keys are the words that an entry's "bleeds" may use; the numbers go into the record.
const json HIT_TYPES{{"blood", 0}, {"oil", 1}};

/// Set 0 or 1 of the rig's attacks or deaths: a list of variants.
using VariantSet = json;

json step(const Clip& clip) {
    return {{"state", clip.state}, {"animation", clip.name}};
}

// Writes one sequence per trigger: a clip with two triggers and a next clip gives two entries with
// the same two steps. The next clip's own successor is not followed, and a clip without triggers
// adds nothing.
json sequences(const Rig& rig) {
    json result = json::array();
    for (const Clip& clip : rig.clips()) {
        json steps = json::array({step(clip)});
        if (!clip.next.empty())
            steps.push_back(step(rig.clip(clip.next)));
        for (const int trigger : clip.triggers)
            result.push_back({{"id", trigger}, {"sequence", steps}});
    }
    return result;
}

json events(const Rig& rig) {
    json result = json::array();
    for (const Clip& clip : rig.clips())
        for (const Clip::Key& key : clip.keys)
            if (!key.event.empty())
                result.push_back(
                    {{"animation", clip.name}, {"time", key.milliseconds / 1000.0}, {"type", key.event}});
    return result;
}

/// The fields that attacks and deaths share. A clip without its `event` would stall the fight for good.
json variant(const Rig& rig, const json& source, std::size_t id, const std::string& event,
             const json& sounds) {
    const Clip& clip = rig.clip(source.at("clip"));
    if (std::none_of(clip.keys.begin(), clip.keys.end(),
                     [&](const Clip::Key& key) { return key.event == event; }))
        throw std::runtime_error("clip \"" + clip.name + "\" has no " + event);
    // averagePower divides by the sum of the weights, so a lone variant of weight 0 would have no
    // average.
    if (source.at("weight") <= 0)
        throw std::runtime_error("clip \"" + clip.name + "\" needs a weight above 0");
    // Takes the clip's first trigger, so a clip used for an attack or death needs at least one.
    // The raw impact stays for deaths, while attacks overwrites it.
    return {{"id", id},
            {"probability", source.at("weight")},
            {"impact", source.value("impact", 0.0)},
            {"trigger", clip.triggers.front()},
            {"sounds", sounds}};
}

// The mean power weighted by how often each variant is picked. Weights 3 and 1 with powers 1 and 2
// give (3 + 2) / 4 = 1.25.
double averagePower(const VariantSet& set) {
    double weights = 0;
    double power = 0;
    for (const json& attack : set) {
        weights += attack.at("weight").get<double>();
        power += attack.at("weight").get<double>() * attack.value("power", 1.0);
    }
    return power / weights;
}

/// The variants' powers are scaled so that the average blow deals the combat table's damage.
json attacks(const Member& member, const CombatFigures& combat) {
    json sets = json::array();
    // Sounds in the character's entry replace the rig's list and are not added to it.
    const json sounds = member.entry.value("attackSounds", member.rig.setting("attackSounds"));
    for (const VariantSet& set : member.rig.setting("attacks")) {
        json variants = json::array();
        for (const json& source : set) {
            json attack = variant(member.rig, source, variants.size(), "EVENT_ATTACK", sounds);
            // With an average of 1.25 and a damage of 10, powers 1 and 2 deal 8 and 16. At weights
            // 3 and 1 that averages 10 again.
            const double power = source.value("power", 1.0) / averagePower(set);
            attack["damage"] = rounded(combat.damage * power, FIGURE_DECIMALS);
            attack["impact"] =
                rounded(member.entry.value("shake", 0.0) * source.value("impact", 0.0), FIGURE_DECIMALS);
            variants.push_back(std::move(attack));
        }
        sets.push_back({{"id", sets.size()}, {"attacks", variants}});
    }
    return sets;
}

// Works like attacks, but with no damage and with the impact taken from the rig unscaled.
json deaths(const Member& member) {
    json sets = json::array();
    const json sounds = member.entry.value("deathSounds", member.rig.setting("deathSounds"));
    for (const VariantSet& set : member.rig.setting("deaths")) {
        json variants = json::array();
        for (const json& source : set)
            variants.push_back(variant(member.rig, source, variants.size(), "EVENT_DIE", sounds));
        sets.push_back({{"id", sets.size()}, {"deaths", variants}});
    }
    return sets;
}

/// The game's y points down.
json anchor(int state, const Frame& at) {
    return {{"state", state}, {"x", std::lround(at.x)}, {"y", -std::lround(at.y)}};
}

/// Anchors are measured on the idle pose that a clip is or leads to; other states keep the last ones.
void addAnchors(json& record, const Member& member) {
    // Keyed by the state of the clip itself, not of the idle it leads to. When several clips share
    // a state, the last one wins.
    std::map<int, const Clip*> idles;
    for (const Clip& clip : member.rig.clips())
        if (clip.loops || !clip.next.empty())
            idles[clip.state] = clip.loops ? &clip : &member.rig.clip(clip.next);

    for (const auto& [state, idle] : idles) {
        // The idle's first key stands for the whole clip. Both anchors start from the neck, so the
        // pose must contain a piece of that name.
        const std::vector<Piece> pieces = member.puppet.strike(idle->keys.front().pose);
        const Frame neck = std::find_if(pieces.begin(), pieces.end(), [](const Piece& piece) {
                               return piece.name == "neck";
                           })->frame;
        // The image's top is measured downwards, so it is negated here. Only the crown's height is
        // used; the bar stays centred on the neck.
        const Frame crown = neck.place({0, -member.skin.at("head").top});
        record["lifebar-positions"].push_back(anchor(state, {neck.x, crown.y + LIFE_BAR_CLEARANCE}));

        // Bursts are placed from the slot, not from the sprite.
        const bool centered = idle->state == STATE_IDLE_CROUCH || idle->state == STATE_IDLE_UP;
        // Chosen by the idle's state, which can differ from the state being written: a clip in
        // state 7 that leads to a crouching idle uses the centre lane.
        const json& shift = member.rig.setting("displacement").at(centered ? CENTER_LANE : 0);
        // The shift is in the game's downward y, hence the minus. A neck at 50 with a shift of 10
        // gives 40, written as -40, which is 10 lower on screen.
        record["hit-positions"].push_back(
            anchor(state, {neck.x + shift.at("x").get<double>(), neck.y - shift.at("y").get<double>()}));
    }
}

} // namespace

// Needs combat.seconds above 0, which readFigures ensures. A damage of 10 every 4 seconds is
// stored as 2.5 and displayed as 3, since lround rounds halves away from zero. The asset name must
// match the key of the animation document, so both come from member.asset.
json characterRecord(const Member& member, const CombatFigures& combat) {
    const double damagePerSecond = combat.damage / combat.seconds;
    json record{
        {"id", member.entry.at("id")},
        {"health", combat.health},
        {"health-regen-rate", combat.regen},
        {"attack-rate", combat.seconds},
        {"dps", rounded(damagePerSecond, FIGURE_DECIMALS)},
        {"display-health", std::lround(combat.health)},
        {"display-attack", std::lround(damagePerSecond)},
        {"std-curr", combat.coins},
        {"pool-size", combat.pool},
        {"pool-increment-size", 1},
        {"name-text-id", member.entry.value("title", "")},
        {"riglet-mc-id", member.asset},
        {"scml-asset", member.asset},
        {"hit-type", lookUp(HIT_TYPES, "kind of blood", member.entry.value("bleeds", "blood"))},
        {"celebrate-sound", member.entry.value("cheer", "")},
        {"animation-sequences", sequences(member.rig)},
        {"animation-events", events(member.rig)},
        {"attacks", attacks(member, combat)},
        {"deaths", deaths(member)},
    };
    // Copied from the rig unchanged; a character's entry cannot override these.
    for (const char* name :
         {"behavior", "displacement", "land-impact", "hit-objects", "death-objects", "coin-objects"})
        record[name] = member.rig.setting(name);
    addAnchors(record, member);
    return record;
}

} // namespace tools::pack::characters
