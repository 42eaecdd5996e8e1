/*
 * Turns joint angles into positions relative to the character root, then uses the heights found to
 * shift the pelvis or to place a carrier. BoneToRoot climbs from one bone to the root, while
 * LowestBody places all bones in one forward pass. A change to the hips' height moves the whole
 * body by the same amount, so one measurement and one correction are enough. Poses are taken and
 * returned by value, which leaves the caller's pose unchanged.
 */
#include "content/models/PoseSolver.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Korvane::Dashvale {
namespace {

// The sole's corners in the foot's space (the ankle is the foot's origin).
constexpr glm::vec3 kSole[4] = {
    {-0.065f, -0.08f, -0.08f}, {0.065f, -0.08f, -0.08f}, {-0.065f, -0.08f, 0.16f}, {0.065f, -0.08f, 0.16f}};

}  // namespace

// Transform's Euler order: Z first, then X, then Y.
glm::quat PoseSolver::Orientation(const glm::vec3& degrees) {
    // A quaternion product applies its rightmost factor first; swapping factors would change poses
    // that turn about more than one axis.
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::mat4 PoseSolver::BoneToRoot(const Pose& pose, Bone bone) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), Skeleton::RestPosition(bone) + pose.Offset(bone)) *
                      glm::mat4_cast(Orientation(pose.Rotation(bone)));
    const Bone parent = Skeleton::Parent(bone);
    return parent == Bone::Count ? local : BoneToRoot(pose, parent) * local;
}

// With no offsets or rotations the ankle is at 0.94 - 0.06 - 0.40 - 0.40 = 0.08 and the sole
// corners lie 0.08 below it, so the result is 0.
float PoseSolver::SoleHeight(const Pose& pose, Side side) {
    const glm::mat4 m = BoneToRoot(pose, side == Side::Left ? Bone::FootL : Bone::FootR);
    float lowest = 1e9f;
    for (const glm::vec3& corner : kSole) lowest = std::min(lowest, glm::vec3(m * glm::vec4(corner, 1.0f)).y);
    return lowest;
}

float PoseSolver::LowestSole(const Pose& pose) {
    return std::min(SoleHeight(pose, Side::Left), SoleHeight(pose, Side::Right));
}

float PoseSolver::LowestBody(const Pose& pose, const BodyReach& reach) {
    // Parents come before children, so one pass places every bone.
    std::array<glm::mat4, kBoneCount> toRoot;
    float lowest = 1e9f;
    for (int i = 0; i < kBoneCount; ++i) {
        const Bone bone = Skeleton::At(i);
        Flesh flesh = Skeleton::FleshOf(bone);
        if (bone == Bone::Head) {
            // Growing the size and moving the centre by half extends one face only. With headTop
            // 0.1 the top goes from 0.31 to 0.41 while the chin stays at 0.03.
            flesh.size.y += reach.headTop;
            flesh.center.y += reach.headTop * 0.5f;
            flesh.size.z += reach.headBack;
            flesh.center.z -= reach.headBack * 0.5f;
        } else if (bone == Bone::Torso) {
            flesh.size.z += reach.back + reach.front;
            flesh.center.z += (reach.front - reach.back) * 0.5f;
        }
        const Bone parent = Skeleton::Parent(bone);
        const glm::mat4 local =
            glm::translate(glm::mat4(1.0f), Skeleton::RestPosition(bone) + pose.Offset(bone)) *
            glm::mat4_cast(Orientation(pose.Rotation(bone)));
        const glm::mat4& m = toRoot[static_cast<size_t>(i)] =
            parent == Bone::Count ? local : toRoot[static_cast<size_t>(Skeleton::Index(parent))] * local;
        // The carriers have no flesh. Without this skip their origins would count as body points,
        // and a board near the ground would hide how high the body is.
        if (flesh.size.x <= 0.0f) continue;
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner number picks one side: 5 is binary 101, so +x, -y, +z.
            const glm::vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                 corner & 4 ? 0.5f : -0.5f};
            lowest = std::min(lowest, glm::vec3(m * glm::vec4(flesh.center + sign * flesh.size, 1.0f)).y);
        }
    }
    return lowest;
}

Pose PoseSolver::Grounded(Pose pose, float height) {
    pose.Offset(Bone::Hips).y += height - LowestBody(pose);
    return pose;
}

// Only raises: a lowest point of -0.05 against height 0 lifts the hips by 0.05, but a pose in the
// air stays there.
Pose PoseSolver::Floored(Pose pose, const BodyReach& reach, float height) {
    const float lowest = LowestBody(pose, reach);
    if (lowest < height) pose.Offset(Bone::Hips).y += height - lowest;
    return pose;
}

namespace {

// Places a root-level carrier so it keeps its rest relation to the pelvis: `below` is the
// carrier's origin in the pelvis's own space.
Pose Carry(Pose pose, Bone carrier, glm::vec3 below) {
    const glm::vec3 hipsAt = Skeleton::RestPosition(Bone::Hips) + pose.Offset(Bone::Hips);
    const glm::quat turn = PoseSolver::Orientation(pose.Rotation(Bone::Hips));
    // Carrier and pelvis both hang from the root, so the pelvis's rotation can be copied as it is,
    // and the carrier's own rest position is taken off to get an offset.
    pose.Offset(carrier) = hipsAt + turn * below - Skeleton::RestPosition(carrier);
    pose.Rotation(carrier) = pose.Rotation(Bone::Hips);
    return pose;
}

}  // namespace

// Measures the legs with the pelvis unturned at rest, which gives the sole in pelvis space.
// Straight legs give 0 - 0.94, less the deck's 0.14, so the board's origin is 1.08 below the
// pelvis. Set the hips before this call, as later changes to them leave the board behind.
Pose PoseSolver::CarryBoard(Pose pose) {
    Pose still = pose;
    still.Offset(Bone::Hips) = {};
    still.Rotation(Bone::Hips) = {};
    const float soleInHips = LowestSole(still) - Skeleton::kHipHeight;
    return Carry(pose, Bone::BoneSkis, {0.0f, soleInHips - Skeleton::kDeckTop, 0.0f});
}

Pose PoseSolver::CarryBike(Pose pose) {
    return Carry(pose, Bone::BoneRide, {0.0f, -Skeleton::kSeatedHips, 0.05f});
}

Pose PoseSolver::Planted(Pose pose, float height) {
    pose.Offset(Bone::Hips).y += height - LowestSole(pose);
    return pose;
}

}  // namespace Korvane::Dashvale
