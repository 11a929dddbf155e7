#pragma once

#include "pack/characters/Pose.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace tools::pack::characters {

/// One animation of a rig, with the part it plays in the character's sequences.
struct Clip {
    struct Key {
        int milliseconds = 0;
        Pose pose;
        /// Empty when nothing happens on this key.
        std::string event;
    };

    std::string name;
    /// The sequences that start with this clip.
    std::vector<int> triggers;
    int state = 0;
    bool loops = false;
    /// The clip that follows in those sequences; empty when they end here.
    std::string next;
    /// In time order, the first at 0; the last one ends the clip.
    std::vector<Key> keys;
};

/// A way of moving that several characters share: the pose table and the clips of one rig file, laid over
/// those of the rig it extends.
class Rig {
public:
    /// `tempo` is how many times as fast as written the clips play.
    Rig(const std::filesystem::path& directory, const std::string& name, double tempo);

    /// Ordered by trigger, so an idle comes first.
    const std::vector<Clip>& clips() const { return clips_; }
    const Clip& clip(const std::string& name) const;

    /// A member of the rig file that goes into the character record, such as "attacks".
    const nlohmann::json& setting(const std::string& name) const;

private:
    Pose readPose(const std::string& name, int depth = 0) const;
    Clip readClip(const std::string& name, const nlohmann::json& source, double tempo) const;
    void checkLinks() const;

    nlohmann::json source_;
    std::vector<Clip> clips_;
};

} // namespace tools::pack::characters
