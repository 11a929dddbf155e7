/*
 * Loads a rig file over the rigs it extends and turns its pose table and key lists into checked,
 * time-scaled clips. The constructor does all the work: it merges the sources, reads each clip
 * with its poses, checks the links between clips and only then sorts them. Poses are looked up by
 * name in the merged source, so a rig that changes an inherited pose also changes the inherited
 * clips and poses built on it. Errors gain the file, clip and pose names on their way out through
 * `within`.
 */
#include "pack/characters/Rig.h"

#include "pack/characters/Source.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tools::pack::characters {
namespace {

using nlohmann::json;

/// A longer chain of "extends" or "from" is taken for a circle.
constexpr int DEEPEST_INHERITANCE = 12;

/// The player moves at an even pace from key to key, so easing is two more keys on an S curve.
constexpr struct {
    // Shares of the time and of the way between two keys: after a quarter of the time, only 0.14
    // of the way is done.
    double time;
    double progress;
} EASE_STEPS[] = {{0.25, 0.14}, {0.75, 0.86}};

const std::set<std::string> EVENTS{"EVENT_LAND", "EVENT_ATTACK", "EVENT_DIE", "EVENT_JUMP",
                                   "EVENT_CROUCH_STAND"};

std::filesystem::path rigFile(const std::filesystem::path& directory, const std::string& name) {
    return directory / (name + ".json");
}

json readWithAncestors(const std::filesystem::path& directory, const std::string& name, int depth) {
    const auto file = rigFile(directory, name);
    // Checked before the file is read, so a circle ends here instead of recursing without end.
    if (depth > DEEPEST_INHERITANCE)
        throw std::runtime_error(file.string() + ": extends itself");
    json own = readSource(file);
    if (!own.contains("extends"))
        return own;
    json merged = readWithAncestors(directory, own["extends"], depth + 1);
    // The ancestor is the base and the nearer file wins. Objects merge member by member, so a pose
    // can change one channel and keep the rest; lists are replaced whole, and a null removes the
    // inherited member.
    merged.merge_patch(own);
    return merged;
}

void append(Clip& clip, Clip::Key key) {
    // Times must rise strictly; two keys that round to the same millisecond are refused.
    if (clip.keys.empty() ? key.milliseconds != 0 : key.milliseconds <= clip.keys.back().milliseconds)
        throw std::runtime_error("keys must start at 0 and rise in time");
    clip.keys.push_back(std::move(key));
}

void easeInto(Clip& clip, const Clip::Key& target) {
    if (clip.keys.empty())
        throw std::runtime_error("the first key cannot be eased into");
    // A copy, because `append` adds to the list that `back()` refers into, and both steps must
    // start from the same key.
    const Clip::Key from = clip.keys.back();
    for (const auto& step : EASE_STEPS) {
        // Between keys at 0 and 100 the steps fall at 25 and 75. The time is cut to a whole
        // number, so a gap of 3 gives 0 for the first step and `append` throws.
        const auto time = static_cast<int>(std::lerp(from.milliseconds, target.milliseconds, step.time));
        append(clip, {time, from.pose.towards(target.pose, step.progress), ""});
    }
}

} // namespace

Rig::Rig(const std::filesystem::path& directory, const std::string& name, double tempo)
    : source_(readWithAncestors(directory, name, 0)) {
    if (tempo <= 0)
        throw std::runtime_error("the tempo must be above 0");
    within(rigFile(directory, name).string(), [&] {
        for (const auto& entry : setting("clips").items())
            clips_.push_back(
                within(entry.key(), [&] { return readClip(entry.key(), entry.value(), tempo); }));
        // Waits until all clips are read, since "then" may name a later one.
        checkLinks();
    });
    // No list of triggers is empty and no trigger is shared after `checkLinks`, so this order has
    // no ties.
    std::sort(clips_.begin(), clips_.end(),
              [](const Clip& a, const Clip& b) { return a.triggers < b.triggers; });
}

const Clip& Rig::clip(const std::string& name) const {
    for (const Clip& candidate : clips_)
        if (candidate.name == name)
            return candidate;
    throw std::runtime_error("no clip named \"" + name + "\"");
}

const json& Rig::setting(const std::string& name) const {
    return lookUp(source_, "rig setting", name);
}

Pose Rig::readPose(const std::string& name, int depth) const {
    if (depth > DEEPEST_INHERITANCE)
        throw std::runtime_error("pose \"" + name + "\" starts from itself");
    const json& row = lookUp(setting("poses"), "pose", name);
    // The base pose is completed first and this row's channels then replace its values; without
    // "from" the base is the default pose.
    Pose pose = row.contains("from") ? readPose(row["from"], depth + 1) : Pose();
    within("pose " + name, [&] {
        for (const auto& channel : row.items())
            if (channel.key() != "from")
                pose.set(channel.key(), channel.value());
    });
    return pose;
}

Clip Rig::readClip(const std::string& name, const json& source, double tempo) const {
    Clip clip{name,
              source.at("triggers"),
              source.at("state"),
              source.value("loops", false),
              source.value("then", ""),
              {}};
    // A row holds a time, a pose name and then marks. At a tempo of 1.5, a time of 300 becomes
    // 200.
    for (const json& row : source.at("keys")) {
        Clip::Key key{static_cast<int>(std::lround(row.at(0).get<double>() / tempo)), readPose(row.at(1)),
                      ""};
        for (std::size_t i = 2; i < row.size(); ++i) {
            const std::string mark = row[i];
            if (mark == "ease")
                easeInto(clip, key);
            else if (EVENTS.contains(mark))
                key.event = mark;
            else
                throw std::runtime_error("no event named \"" + mark + "\"");
        }
        append(clip, std::move(key));
    }
    if (clip.keys.size() < 2)
        throw std::runtime_error("a clip needs two keys or more");
    return clip;
}

void Rig::checkLinks() const {
    std::set<int> triggers;
    for (const Clip& each : clips_) {
        if (each.triggers.empty())
            throw std::runtime_error(each.name + ": nothing triggers it");
        for (const int trigger : each.triggers)
            if (!triggers.insert(trigger).second)
                throw std::runtime_error("trigger " + std::to_string(trigger) + " is used twice");
        // `clip` throws when the name is unknown, so this also catches a link that leads nowhere.
        if (!each.next.empty() && !clip(each.next).loops)
            throw std::runtime_error(each.name + ": \"then\" must name a clip that loops");
    }
}

} // namespace tools::pack::characters
