#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace tools::pack::characters {

class Pose;

/// A position with y pointing up, and a heading in degrees counter-clockwise.
struct Frame {
    double x = 0;
    double y = 0;
    double angle = 0;

    /// Where something lies that is at `local` as seen from this frame.
    Frame place(const Frame& local) const;
    /// The reverse of `place`.
    Frame see(const Frame& world) const;
};

/// A bone or an image of a posed puppet, placed relative to the ground between its feet.
struct Piece {
    std::string name;
    /// The bone that carries it; empty when it has come loose.
    std::string parent;
    /// The part of the skin that it shows; empty for a bone.
    std::string part;
    Frame frame;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

/// A body of given proportions. It bends its elbows and knees to put hands and feet where a pose wants them.
class Puppet {
public:
    explicit Puppet(const nlohmann::json& proportions);

    /// The same pieces in the same order for every pose: bones before what they carry, images back to front.
    std::vector<Piece> strike(const Pose& pose) const;

private:
    /// Two segments of equal length, and the place where they end.
    struct Limb {
        Frame upper;
        Frame lower;
        Frame end;
        double stretch = 1;
    };

    static Limb reach(const Frame& joint, const Frame& target, double segment, double bend);
    static void addLeg(std::vector<Piece>& pieces, const std::string& side, const Limb& leg);
    static void addArm(std::vector<Piece>& pieces, const std::string& side, const Limb& arm, bool loose);

    double hipHeight() const;
    Frame onLegScale(const std::vector<double>& values) const;
    Frame onArmScale(const std::vector<double>& values) const;
    Frame handTarget(const Frame& shoulder, const std::vector<double>& aim) const;
    Limb poseLeg(const Frame& hips, double side, const std::vector<double>& step) const;

    double leg_;
    double ankle_;
    double hip_;
    double arm_;
    Frame neck_;
    Frame shoulder_;
    Frame offShoulder_;
    Frame grip_;
    Frame muzzle_;
    double range_;
};

} // namespace tools::pack::characters
