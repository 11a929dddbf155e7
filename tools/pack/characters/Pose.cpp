/*
 * Holds a puppet's pose as named channels of numbers and blends between poses. A new pose starts
 * with the resting values, set replaces one channel after checking its name and length, and
 * towards mixes two poses number by number.
 */
#include "pack/characters/Pose.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace tools::pack::characters {
namespace {

// Also the list of known names and lengths: a channel added here is accepted by set at once.
const std::map<std::string, Pose::Values> AT_EASE{
    {"root", {0, 0, 0}},    {"hips", {0, 0, 0}},  {"squash", {1}},
    {"head", {0, 0, 0}},    {"jaw", {0}},         {"lids", {0}},
    {"back", {0}},          {"hand", {-90, 0.9}}, {"offHand", {-80, 0.9}},
    {"hold", {0}},          {"weapon", {0}},      {"foot", {0, 0, 0}},
    {"offFoot", {0, 0, 0}}, {"flash", {0, 1, 0}}, {"trail", {0, 0, 0, 1, 0}},
};

std::size_t valueCount(const std::string& channel) {
    // These have no resting value, so a pose lacks them until they are set.
    if (channel == "looseHead" || channel == "looseWeapon" || channel == "looseArm")
        return 3;
    const auto found = AT_EASE.find(channel);
    if (found == AT_EASE.end())
        throw std::runtime_error("no channel named \"" + channel + "\"");
    return found->second.size();
}

} // namespace

Pose::Pose() : channels_(AT_EASE) {}

void Pose::set(const std::string& channel, const nlohmann::json& values) {
    const std::size_t count = valueCount(channel);
    // A bare number is shorthand for a list of one.
    Values numbers = values.is_array() ? values.get<Values>() : Values{values.get<double>()};
    if (numbers.size() != count)
        throw std::runtime_error("\"" + channel + "\" takes " + std::to_string(count) + " values");
    channels_[channel] = std::move(numbers);
}

Pose Pose::towards(const Pose& target, double share) const {
    Pose between = *this;
    // Channels that only the target has are not taken over, and those it lacks keep their values.
    // Going from -90 to -30 with a share of 0.25 gives -75.
    for (auto& [channel, values] : between.channels_) {
        if (!target.has(channel))
            continue;
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::lerp(values[i], target[channel][i], share);
    }
    return between;
}

} // namespace tools::pack::characters
