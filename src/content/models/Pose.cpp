#include "content/models/Pose.h"

namespace Korvane::Dashvale {
namespace {

// Sideways rotations about z push a hanging limb towards +x when positive, so "outwards" is
// negative on the left (−x) side.
float Outwards(Side side, float degrees) {
    return side == Side::Left ? -degrees : degrees;
}

}  // namespace

Pose& Pose::Arm(Side side, float swing, float spread, float elbow, float twist) {
    const bool left = side == Side::Left;
    Rotation(left ? Bone::UpperArmL : Bone::UpperArmR) = {-swing, left ? -twist : twist,
                                                          Outwards(side, spread)};
    Rotation(left ? Bone::LowerArmL : Bone::LowerArmR) = {-elbow, 0.0f, 0.0f};
    return *this;
}

Pose& Pose::Hand(Side side, float bend, float twist) {
    const bool left = side == Side::Left;
    Rotation(left ? Bone::HandL : Bone::HandR) = {-bend, left ? -twist : twist, 0.0f};
    return *this;
}

Pose& Pose::Leg(Side side, float swing, float spread, float knee, float foot) {
    const bool left = side == Side::Left;
    Rotation(left ? Bone::UpperLegL : Bone::UpperLegR) = {-swing, 0.0f, Outwards(side, spread)};
    Rotation(left ? Bone::LowerLegL : Bone::LowerLegR) = {knee, 0.0f, 0.0f};
    Rotation(left ? Bone::FootL : Bone::FootR) = {-foot, 0.0f, 0.0f};
    return *this;
}

Pose& Pose::Upright(Bone bone, glm::vec3 move, float lean, float turn, float tilt) {
    Offset(bone) = move;
    // An upright axis tips forwards under a positive x rotation and to the left under z.
    Rotation(bone) = {lean, turn, -tilt};
    return *this;
}

Pose& Pose::Torso(float lean, float turn, float tilt) {
    return Upright(Bone::Torso, {}, lean, turn, tilt);
}
Pose& Pose::Head(float nod, float turn, float tilt) {
    return Upright(Bone::Head, {}, nod, turn, tilt);
}
Pose& Pose::Hips(glm::vec3 move, float lean, float turn, float tilt) {
    return Upright(Bone::Hips, move, lean, turn, tilt);
}
Pose& Pose::Board(glm::vec3 move, float pitch, float turn, float tilt) {
    return Upright(Bone::BoneSkis, move, pitch, turn, tilt);
}
Pose& Pose::Ride(glm::vec3 move, float pitch, float turn, float tilt) {
    return Upright(Bone::BoneRide, move, pitch, turn, tilt);
}

Pose Pose::Mirrored() const {
    // Reflecting x turns rotations about y and z the other way and leaves those about x.
    Pose out;
    for (int i = 0; i < kBoneCount; ++i) {
        const Bone to = Skeleton::Mirror(Skeleton::At(i));
        const glm::vec3 r = rotation[static_cast<size_t>(i)];
        const glm::vec3 o = offset[static_cast<size_t>(i)];
        out.Rotation(to) = {r.x, -r.y, -r.z};
        out.Offset(to) = {-o.x, o.y, o.z};
    }
    return out;
}

Pose Pose::Lerp(const Pose& a, const Pose& b, float t) {
    Pose out;
    for (size_t i = 0; i < static_cast<size_t>(kBoneCount); ++i) {
        out.rotation[i] = glm::mix(a.rotation[i], b.rotation[i], t);
        out.offset[i] = glm::mix(a.offset[i], b.offset[i], t);
    }
    return out;
}

}  // namespace Korvane::Dashvale
