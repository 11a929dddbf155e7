/*
 * Turns one row of a pose table into a flat list of placed bones and images for a body of given
 * measures. `strike` works from the hips outwards: pose lengths are scaled to the body, joints are
 * set on the torso, and `reach` bends each limb so that it ends at its target. Frames stay in
 * ground coordinates and parents are noted only by name, so the last steps can tumble the figure
 * and reorder the list without solving the limbs again. The weapon follows the near hand and the
 * far hand may follow the weapon, so the near arm has to be solved first.
 */
#include "pack/characters/Puppet.h"

#include "pack/characters/Pose.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tools::pack::characters {
namespace {

constexpr double RADIANS = std::numbers::pi / 180;

/// Pose tables are written for a figure of these measures and scaled to fit the others.
constexpr double STANDARD_HIP_HEIGHT = 60;
constexpr double STANDARD_ARM = 27;

/// Knees are never quite straight at ease.
constexpr double LEG_EXTENSION = 0.96;
/// The head takes this much of the torso's squash.
constexpr double HEAD_SQUASH = 0.4;

// The sign picks the side for the middle joint: on a limb that hangs straight down, 1 pushes it
// towards positive x and -1 towards negative x.
constexpr double KNEE_BEND = 1;
constexpr double ELBOW_BEND = -1;

Frame point(const nlohmann::json& pair) {
    return {pair.at(0), pair.at(1)};
}

// Keeps the position and replaces the heading, which frees a joint from the lean of whatever it
// sits on.
Frame facing(Frame frame, double angle) {
    frame.angle = angle;
    return frame;
}

} // namespace

Frame Frame::place(const Frame& local) const {
    // Seen from a frame at (5, 5) with heading 90, a local (1, 0) lies at (5, 6).
    const double sine = std::sin(angle * RADIANS);
    const double cosine = std::cos(angle * RADIANS);
    return {x + local.x * cosine - local.y * sine, y + local.x * sine + local.y * cosine,
            angle + local.angle};
}

Frame Frame::see(const Frame& world) const {
    // Undoes the shift before the turn, the opposite order to `place`.
    return Frame{0, 0, -angle}.place({world.x - x, world.y - y, world.angle});
}

Puppet::Puppet(const nlohmann::json& proportions)
    : leg_(proportions.at("leg")), ankle_(proportions.at("ankle")), hip_(proportions.at("hip")),
      arm_(proportions.at("arm")), neck_(point(proportions.at("neck"))),
      shoulder_(point(proportions.at("shoulder"))), offShoulder_(point(proportions.at("offShoulder"))),
      grip_(point(proportions.value("grip", nlohmann::json{0, 0}))),
      muzzle_(point(proportions.value("muzzle", nlohmann::json{0, 0}))),
      range_(proportions.value("range", 0.0)) {
    // `reach` divides by these lengths, so zero must not get through.
    if (leg_ <= 0 || arm_ <= 0)
        throw std::runtime_error("\"leg\" and \"arm\" must be above 0");
}

std::vector<Piece> Puppet::strike(const Pose& pose) const {
    const Frame standing{0, hipHeight()};
    const Frame hips = standing.place(onLegScale(pose["hips"]));
    const double squash = pose["squash"][0];
    // A squash of 0.5 leaves the head at 0.8.
    const double headSquash = std::lerp(1.0, squash, HEAD_SQUASH);
    // Width is divided by what height is multiplied by, just as the torso image is scaled, so
    // joints stay on it: at 0.8, a joint at (8, 30) moves to (10, 24).
    const auto onTorso = [&](const Frame& joint) { return hips.place({joint.x / squash, joint.y * squash}); };
    // A loose piece is placed by its own channel, from the ground instead of the body. `has` must
    // be asked first, since `operator[]` throws on an absent channel.
    const auto unlessLoose = [&](const char* channel, const Frame& attached) {
        return pose.has(channel) ? onArmScale(pose[channel]) : attached;
    };
    const auto carrier = [&](const char* channel, const char* bone) { return pose.has(channel) ? "" : bone; };

    // The neck and shoulders move with the torso but drop its lean, so a bow of the body does not
    // turn the head or the aim of the hands.
    const Frame neck = facing(onTorso(neck_), 0);
    const Frame head = unlessLoose("looseHead", neck.place(onArmScale(pose["head"])));
    const Frame shoulder = unlessLoose("looseArm", facing(onTorso(shoulder_), 0));
    const Limb arm = reach(shoulder, handTarget(shoulder, pose["hand"]), arm_, ELBOW_BEND);
    const Frame weapon = unlessLoose("looseWeapon", facing(arm.end, pose["weapon"][0]));

    const Frame offShoulder = facing(onTorso(offShoulder_), 0);
    const Frame free = handTarget(offShoulder, pose["offHand"]);
    const Frame grip = weapon.place(grip_);
    const double hold = pose["hold"][0];
    // `hold` slides the far hand from its own target at 0 to the weapon's grip at 1.
    const Limb offArm = reach(offShoulder, {std::lerp(free.x, grip.x, hold), std::lerp(free.y, grip.y, hold)},
                              arm_, ELBOW_BEND);

    const Pose::Values& flash = pose["flash"];
    const Pose::Values& trail = pose["trail"];
    const double trailScale = trail[3] * arm_ / STANDARD_ARM;

    // The order of these calls decides which image covers which, so moving a line changes the
    // picture.
    std::vector<Piece> pieces{{"hips", "", "", hips}};
    pieces.push_back({"back", "hips", "back", onTorso(neck_).place({0, 0, pose["back"][0]})});
    addArm(pieces, "far", offArm, false);
    addLeg(pieces, "far", poseLeg(hips, 1, pose["offFoot"]));
    addLeg(pieces, "near", poseLeg(hips, -1, pose["foot"]));
    pieces.push_back({"torso", "hips", "torso", hips, 1 / squash, squash});
    pieces.push_back({"neck", carrier("looseHead", "hips"), "", head});
    pieces.push_back({"jaw", "neck", "jaw", head.place({0, 0, -pose["jaw"][0]})});
    pieces.push_back({"head", "neck", "head", head, 1 / headSquash, headSquash});
    pieces.push_back({"lids", "neck", "lids", head, 1 / headSquash, headSquash, pose["lids"][0]});
    // A negative scale turns the trail over, for a swing that goes upwards.
    pieces.push_back({"trail", "", "trail", onArmScale(trail), std::abs(trailScale), trailScale, trail[4]});
    pieces.push_back({"weapon", carrier("looseWeapon", "near elbow"), "weapon", weapon});
    addArm(pieces, "near", arm, pose.has("looseArm"));
    pieces.push_back({"flash", "near elbow", "flash",
                      weapon.place({muzzle_.x + flash[0] * range_, muzzle_.y}), flash[1], flash[1],
                      flash[2]});

    // The whole figure tumbles about its hips.
    const Frame root = standing.place(onArmScale(pose["root"]));
    // Frames are measured from the resting hip point and placed again from the root, so a root of
    // zeros changes nothing. Loose pieces and the trail tumble along.
    for (Piece& piece : pieces)
        piece.frame = root.place(standing.see(piece.frame));
    // The weapon is added before the "near elbow" that carries it. Gathering the bones in front
    // puts parents first, and a stable partition keeps the images back to front.
    std::stable_partition(pieces.begin(), pieces.end(),
                          [](const Piece& piece) { return piece.part.empty(); });
    return pieces;
}

/// A target beyond the limb's length stretches it.
Puppet::Limb Puppet::reach(const Frame& joint, const Frame& target, double segment, double bend) {
    // The limb and the line to its target form a triangle with two equal sides. With segments of
    // 27 and a target 27 away, extension is 0.5 and the fold 60 degrees: the upper segment turns
    // 60 off the line and the lower one 120 back. The `min` keeps `acos` within its domain when
    // the target is out of reach.
    const double extension = std::hypot(target.x - joint.x, target.y - joint.y) / (2 * segment);
    const double direction = std::atan2(target.y - joint.y, target.x - joint.x) / RADIANS;
    const double fold = bend * std::acos(std::min(extension, 1.0)) / RADIANS;
    const double stretch = std::max(extension, 1.0);
    const Frame upper = facing(joint, direction + fold);
    return {upper, upper.place({segment * stretch, 0, -2 * fold}), target, stretch};
}

// Only the thigh and shin stretch; the foot keeps its size and takes its heading from the target.
void Puppet::addLeg(std::vector<Piece>& pieces, const std::string& side, const Limb& leg) {
    pieces.push_back({side + " hip", "hips", "", leg.upper});
    pieces.push_back({side + " knee", side + " hip", "", leg.lower});
    pieces.push_back({side + " shin", side + " knee", "shin", leg.lower, leg.stretch});
    pieces.push_back({side + " foot", side + " knee", "foot", leg.end});
    pieces.push_back({side + " thigh", side + " hip", "thigh", leg.upper, leg.stretch});
}

// The "hand" image starts at the elbow and shares the lower segment's heading and stretch, so the
// limb's `end` is not needed here.
void Puppet::addArm(std::vector<Piece>& pieces, const std::string& side, const Limb& arm, bool loose) {
    pieces.push_back({side + " shoulder", loose ? "" : "hips", "", arm.upper});
    pieces.push_back({side + " elbow", side + " shoulder", "", arm.lower});
    pieces.push_back({side + " hand", side + " elbow", "hand", arm.lower, arm.stretch});
    pieces.push_back({side + " arm", side + " shoulder", "arm", arm.upper, arm.stretch});
}

double Puppet::hipHeight() const {
    // With an ankle of 2.4 and a leg of 30 this gives 60, the standard height.
    return ankle_ + 2 * leg_ * LEG_EXTENSION;
}

Frame Puppet::onLegScale(const std::vector<double>& values) const {
    const double scale = hipHeight() / STANDARD_HIP_HEIGHT;
    return {values[0] * scale, values[1] * scale, values[2]};
}

Frame Puppet::onArmScale(const std::vector<double>& values) const {
    // Lengths are scaled but the heading is not: with an arm of 54, {10, 5, 30} becomes {20, 10,
    // 30}.
    const double scale = arm_ / STANDARD_ARM;
    return {values[0] * scale, values[1] * scale, values[2]};
}

Frame Puppet::handTarget(const Frame& shoulder, const std::vector<double>& aim) const {
    // The aim is an angle from the shoulder's heading and a share of the full arm length, so 1 is
    // a straight arm and more than 1 stretches it.
    return shoulder.place({0, 0, aim[0]}).place({aim[1] * 2 * arm_, 0});
}

Puppet::Limb Puppet::poseLeg(const Frame& hips, double side, const std::vector<double>& step) const {
    // The ankle is placed from the ground and not from the hips, so a foot stays planted while the
    // hips move and the knee takes up the difference.
    const Frame ankle = Frame{side * hip_, ankle_}.place(onLegScale(step));
    // The hip joints stay level, or a deep lean would drop the far one onto its ankle.
    return reach(facing(hips, 0).place({side * hip_, 0}), ankle, leg_, KNEE_BEND);
}

} // namespace tools::pack::characters
