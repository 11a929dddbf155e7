/*
 * Turns an animation document into linked data that can be played without further checks of its
 * indices. parseScml reads the folders first, then gives each animation to a reader of its own,
 * which reads the timelines, links their keys, and only then reads the main line that points into
 * them. Malformed input throws a DataError that names the document. Results are kept aside until
 * everything has been read, and then stored and announced together.
 */
#include "animation/ScmlParser.h"

#include "animation/ScmlData.h"
#include "platform/core/Numbers.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"

#include <cstdlib>

namespace animation {
namespace {

using platform::DataError;
using platform::Record;

/// Reads as far as the digits go.
int readInteger(Record attribute, int fallback = 0) {
    const std::string text = attribute.text();
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Text such as 12.7 gives 12, while text that does not begin with a number leaves `end` at the
    // start and gives the fallback.
    return end == text.c_str() ? fallback : platform::toInt(static_cast<double>(value));
}

platform::Point readPivot(Record element) {
    return {element["@pivot_x"].number(DEFAULT_PIVOT.x), element["@pivot_y"].number(DEFAULT_PIVOT.y)};
}

// Scales and alpha default to 1, so leaving them out means full size and full opacity.
Transform readTransform(Record element) {
    return {element["@x"].number(),        element["@y"].number(),        element["@angle"].number(),
            element["@scale_x"].number(1), element["@scale_y"].number(1), element["@a"].number(1)};
}

std::vector<Folder> readFolders(Record root, const std::string& document) {
    std::vector<Folder> folders;
    for (const Record element : root["folder"].items()) {
        Folder& folder = folders.emplace_back();
        folder.name = element["@name"].text();
        for (const Record file : element["file"].items()) {
            if (file["@name"].text().empty())
                throw DataError("a file has no name", document);
            folder.files.push_back(
                {file["@name"].text(), file["@width"].number(), file["@height"].number(), readPivot(file)});
        }
    }
    return folders;
}

// Compares each pair of neighbours once and notes the result on both, so that blending can skip an
// unchanged pair in either direction. The first key is left without a previous one and the last
// without a next.
void linkKeys(Timeline& timeline) {
    for (std::size_t i = 1; i < timeline.keys.size(); ++i) {
        Key& earlier = timeline.keys[i - 1];
        Key& later = timeline.keys[i];
        earlier.hasNext = later.hasPrev = true;
        earlier.nextPropsDirty = later.prevPropsDirty = !earlier.arePropsEqual(later);
        if (!timeline.isBone)
            earlier.nextPivotDirty = later.prevPivotDirty = earlier.pivot != later.pivot;
    }
}

/// Reads one animation element, and checks everything that playing it will rely on.
class AnimationReader {
public:
    AnimationReader(const std::vector<Folder>& folders, const std::string& document)
        : folders_(folders), document_(document) {}

    // The order matters: main-line references take the addresses of keys, so the timelines must be
    // complete before them. The final move keeps those addresses valid, because a moved vector
    // hands over its buffer. It also empties the reader, which serves for one animation.
    AnimationData read(Record element) {
        animation_.name = element["@name"].text();
        animation_.totalTime = readInteger(element["@length"]);
        // A missing attribute means a loop; otherwise only the exact text "true" does.
        animation_.loop = element["@looping"].text("true") == "true";
        require(animation_.totalTime >= 0, "its length is negative");
        require(!animation_.loop || animation_.totalTime > 0, "it loops but has no length");

        for (const Record timeline : element["timeline"].items())
            animation_.timelines.push_back(readTimeline(timeline));
        for (Timeline& timeline : animation_.timelines)
            linkKeys(timeline);
        for (const Record key : element["mainline"]["key"].items())
            animation_.mainKeys.push_back(readMainKey(key));
        closeMainLine();
        return std::move(animation_);
    }

private:
    void require(bool holds, std::string_view fault) const {
        if (!holds)
            throw DataError(fault, platform::format("%s, animation \"%s\"", document_, animation_.name));
    }

    // Turns an attribute into an index below `count`, or throws. A missing attribute reads as 0,
    // the first entry.
    std::size_t readPosition(Record element, std::string_view attribute, std::size_t count) const {
        const int position = readInteger(element[attribute]);
        // The sign is tested before the cast, which would turn a negative number into a huge one.
        // The message is put together only on failure.
        if (position < 0 || static_cast<std::size_t>(position) >= count)
            require(false, platform::format("%s %s does not exist", attribute.substr(1), position));
        return static_cast<std::size_t>(position);
    }

    Timeline readTimeline(Record element) const {
        Timeline timeline{animation_.timelines.size(), element["@name"].text()};
        // Ids serve as indices, as in an animation's `parts_`, so id and position must agree.
        require(readInteger(element["@id"]) == static_cast<int>(timeline.id),
                "a timeline's id is not its position");
        for (const Record key : element["key"].items()) {
            timeline.keys.push_back(readKey(key));
            // One key without an object makes the whole timeline a bone, so in an image's timeline
            // each key has a checked folder and file.
            timeline.isBone |= !key["object"].exists();
        }
        require(!timeline.keys.empty(), "a timeline has no keys");
        return timeline;
    }

    Key readKey(Record element) const {
        const Record object = element["object"];
        const Record pose = object.exists() ? object : element["bone"];
        require(pose.exists(), "a key has neither an object nor a bone");

        Key key{.time = readInteger(element["@time"]),
                .spin = readInteger(element["@spin"], 1),
                .originalTransform = readTransform(pose),
                .id = readInteger(element["@id"])};
        if (object.exists()) {
            key.folder = readPosition(object, "@folder", folders_.size());
            // The folder must be checked first, as it selects the list that bounds the file.
            key.file = readPosition(object, "@file", folders_[key.folder].files.size());
            key.pivot = readPivot(object);
        }
        return key;
    }

    MainKey readMainKey(Record element) const {
        const std::vector<MainKey>& earlier = animation_.mainKeys;
        MainKey key{readInteger(element["@id"]), readInteger(element["@time"])};
        require(key.id == static_cast<int>(earlier.size()), "a main-line key's id is not its position");
        // Equal times are allowed. The binary search for the current key relies on this order.
        require(earlier.empty() ? key.time == 0 : key.time >= earlier.back().time,
                "the main line does not run forwards from time 0");

        // Only bones read so far count as parents: the third may name 0 or 1. This is what puts
        // parents before their children.
        for (const Record ref : element["bone_ref"].items())
            key.boneRefs.push_back(readRef(ref, key.boneRefs.size()));
        // Starts with all image timelines and strikes out those shown below, which leaves the ones
        // to hide.
        for (const Timeline& timeline : animation_.timelines) {
            if (!timeline.isBone)
                key.timelineIDsToRemove.push_back(timeline.id);
        }
        for (const Record ref : element["object_ref"].items()) {
            key.objectRefs.push_back(readRef(ref, key.boneRefs.size()));
            // Nothing erased means a bone or a second mention; one image cannot stand at two
            // depths.
            require(std::erase(key.timelineIDsToRemove, key.objectRefs.back().timeline) == 1,
                    "an object reference names a bone, or an object that is already shown");
        }
        require(!key.objectRefs.empty(), "a main-line key shows no object");
        return key;
    }

    Ref readRef(Record element, std::size_t bonesSoFar) const {
        const std::size_t position = readPosition(element, "@timeline", animation_.timelines.size());
        const Timeline& timeline = animation_.timelines[position];
        Ref ref{readInteger(element["@id"]), Ref::NO_PARENT, position,
                &timeline.keys[readPosition(element, "@key", timeline.keys.size())]};
        // Both -1 and a missing attribute mean no parent, while -2 is refused like other positions
        // out of range.
        if (readInteger(element["@parent"], Ref::NO_PARENT) != Ref::NO_PARENT)
            ref.parentID = static_cast<int>(readPosition(element, "@parent", bonesSoFar));
        return ref;
    }

    /// Repeats the last key at the very end, so that every moment lies between two keys.
    void closeMainLine() {
        require(!animation_.mainKeys.empty(), "it has no main-line key");
        MainKey closing = animation_.mainKeys.back();
        // With a length of 1000 and a last key at 800, a copy at 1000 is added; a last key at 1000
        // or later needs none.
        if (closing.time < animation_.totalTime) {
            ++closing.id;
            closing.time = animation_.totalTime;
            animation_.mainKeys.push_back(std::move(closing));
        }
    }

    const std::vector<Folder>& folders_;
    const std::string& document_;
    AnimationData animation_;
};

} // namespace

void ScmlParser::parseScml(ScmlData& data, Record document) {
    // Players refer into the data once it is ready, so it must not be replaced by a second
    // reading.
    if (data.ready_)
        throw DataError("it has been read before", data.name_);
    const Record root = document["spriter_data"];
    const std::vector<Record> entities = root["entity"].items();
    if (entities.size() != 1)
        throw DataError("it must hold exactly one entity", data.name_);

    std::vector<Folder> folders = readFolders(root, data.name_);
    std::vector<AnimationData> animations;
    for (const Record element : entities.front()["animation"].items())
        animations.push_back(AnimationReader(folders, data.name_).read(element));
    if (animations.empty())
        throw DataError("it has no animation", data.name_);

    data.folders_ = std::move(folders);
    data.animationDatas_ = std::move(animations);
    // Set after the data and before the event, because listeners ask isReady as soon as they are
    // called.
    data.ready_ = true;
    data.dispatch(SCML_READY);
}

} // namespace animation
