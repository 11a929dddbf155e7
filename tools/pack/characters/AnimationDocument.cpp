#include "pack/characters/Member.h"
#include "pack/characters/Source.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tools::pack::characters {
namespace {

using nlohmann::json;

constexpr int PIXEL_DECIMALS = 1;
constexpr int FACTOR_DECIMALS = 2;
constexpr int PIVOT_DECIMALS = 4;

/// The course of one piece through a clip, relative to its parent: an entry for each key.
using Track = std::vector<Piece>;

/// Every attribute of a document is text.
template <typename Number>
std::string text(Number value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

json folder(const PieceImages& skin) {
    json files = json::array();
    for (const auto& [part, image] : skin)
        files.push_back({{"@name", image.name + ".png"},
                         {"@width", text(image.width)},
                         {"@height", text(image.height)},
                         {"@pivot_x", text(rounded(-image.left / image.width, PIVOT_DECIMALS))},
                         {"@pivot_y", text(rounded(1 + image.top / image.height, PIVOT_DECIMALS))}});
    return {{"file", files}};
}

std::size_t indexOf(const std::vector<Track>& tracks, const std::string& name) {
    const auto named = [&](const Track& track) { return track.front().name == name; };
    return static_cast<std::size_t>(std::find_if(tracks.begin(), tracks.end(), named) - tracks.begin());
}

/// Pieces that the skin lacks or the clip never shows get no track.
std::vector<Track> worldTracks(const Member& member, const Clip& clip) {
    std::vector<Track> tracks;
    for (const Clip::Key& key : clip.keys) {
        const std::vector<Piece> pieces = member.puppet.strike(key.pose);
        tracks.resize(pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i)
            tracks[i].push_back(pieces[i]);
    }
    std::erase_if(tracks, [&](const Track& track) {
        const std::string& part = track.front().part;
        const bool shown =
            std::any_of(track.begin(), track.end(), [](const Piece& at) { return at.alpha > 0; });
        return !part.empty() && !(shown && member.skin.contains(part));
    });
    return tracks;
}

/// A piece that comes loose at any key has no parent for the whole clip: keys cannot blend between two
/// spaces.
std::vector<Track> relativeToParents(const std::vector<Track>& world) {
    std::vector<Track> tracks = world;
    for (Track& track : tracks) {
        const bool loose =
            std::any_of(track.begin(), track.end(), [](const Piece& at) { return at.parent.empty(); });
        for (std::size_t key = 0; key < track.size(); ++key) {
            Piece& piece = track[key];
            if (loose)
                piece.parent.clear();
            else
                piece.frame = world[indexOf(world, piece.parent)][key].frame.see(piece.frame);
        }
    }
    return tracks;
}

/// Values that equal the format's defaults are left out.
json attributes(const Piece& piece, const PieceImages& skin) {
    json result = json::object();
    const auto put = [&](const char* name, double value, int decimals, double usual) {
        if (rounded(value, decimals) != usual)
            result[name] = text(rounded(value, decimals));
    };
    put("@x", piece.frame.x, PIXEL_DECIMALS, 0);
    put("@y", piece.frame.y, PIXEL_DECIMALS, 0);
    put("@angle", std::remainder(piece.frame.angle, 360), PIXEL_DECIMALS, 0);
    put("@scale_x", piece.scaleX, FACTOR_DECIMALS, 1);
    put("@scale_y", piece.scaleY, FACTOR_DECIMALS, 1);
    put("@a", piece.alpha, FACTOR_DECIMALS, 1);
    if (!piece.part.empty()) {
        result["@folder"] = "0";
        result["@file"] = text(std::distance(skin.begin(), skin.find(piece.part)));
    }
    return result;
}

/// Takes the shorter way round. It goes by the angles as they are written, since a spin that disagrees with
/// them by a rounding error is a full turn on screen.
bool turnsClockwise(const json& from, const json& to) {
    const auto angle = [](const json& key) { return std::stod(key.value("@angle", "0")); };
    return std::remainder(angle(to) - angle(from), 360) < 0;
}

/// A piece that never moves on its parent needs one key only.
json timelineKeys(const Track& track, const Clip& clip, const PieceImages& skin) {
    std::vector<json> values;
    for (const Piece& piece : track)
        values.push_back(attributes(piece, skin));
    if (std::equal(values.begin() + 1, values.end(), values.begin()))
        values.resize(1);

    json keys = json::array();
    for (std::size_t i = 0; i < values.size(); ++i) {
        json key{{"@id", text(i)}, {track[i].part.empty() ? "bone" : "object", values[i]}};
        if (i > 0)
            key["@time"] = text(clip.keys[i].milliseconds);
        if (i + 1 < values.size() && turnsClockwise(values[i], values[i + 1]))
            key["@spin"] = "-1";
        keys.push_back(std::move(key));
    }
    return keys;
}

/// A piece is hidden from a key where its alpha is 0, so a flash appears at once and then fades.
json mainKey(const std::vector<Track>& tracks, const json& timelines, std::size_t index, int milliseconds) {
    json key{{"@id", text(index)}, {"@time", text(milliseconds)}};
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Piece& piece = tracks[i][index];
        if (piece.alpha <= 0)
            continue;
        json& references = key[piece.part.empty() ? "bone_ref" : "object_ref"];
        json reference{{"@id", text(references.size())},
                       {"@timeline", text(i)},
                       {"@key", text(std::min(index, timelines[i]["key"].size() - 1))}};
        if (!piece.parent.empty())
            reference["@parent"] = text(indexOf(tracks, piece.parent));
        references.push_back(std::move(reference));
    }
    return key;
}

json animation(const Member& member, const Clip& clip) {
    const std::vector<Track> tracks = relativeToParents(worldTracks(member, clip));
    json timelines = json::array();
    for (const Track& track : tracks)
        timelines.push_back({{"@id", text(timelines.size())},
                             {"@name", track.front().name},
                             {"key", timelineKeys(track, clip, member.skin)}});
    json mainKeys = json::array();
    for (const Clip::Key& key : clip.keys)
        mainKeys.push_back(mainKey(tracks, timelines, mainKeys.size(), key.milliseconds));
    return {{"@name", clip.name},
            {"@length", text(clip.keys.back().milliseconds)},
            {"@looping", clip.loops ? "true" : "false"},
            {"mainline", {{"key", std::move(mainKeys)}}},
            {"timeline", std::move(timelines)}};
}

} // namespace

json animationDocument(const Member& member) {
    json document;
    json& root = document["spriter_data"];
    root["folder"] = folder(member.skin);
    for (const Clip& clip : member.rig.clips())
        root["entity"]["animation"].push_back(animation(member, clip));
    return document;
}

} // namespace tools::pack::characters
