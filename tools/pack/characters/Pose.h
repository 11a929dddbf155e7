#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace tools::pack::characters {

/// One row of a pose table: a few numbers for each channel, such as "hips" or "hand". It fits any build.
class Pose {
public:
    using Values = std::vector<double>;

    /// Standing at ease.
    Pose();

    /// Fails on a channel that does not exist and on the wrong number of values.
    void set(const std::string& channel, const nlohmann::json& values);

    /// False for the channels of loose pieces until they are set.
    bool has(const std::string& channel) const { return channels_.contains(channel); }
    const Values& operator[](const std::string& channel) const { return channels_.at(channel); }

    /// The pose that lies `share` of the way from this one to `target`.
    Pose towards(const Pose& target, double share) const;

private:
    std::map<std::string, Values> channels_;
};

} // namespace tools::pack::characters
