/*
 * Keeps the rig in two constant tables and answers questions about a bone by using its enum value
 * as the row number. The rows must therefore stand in the same order as the enum, with parents
 * before children, because PoseSolver places a bone from its parent's finished matrix. Path,
 * parent and mirror are written out separately in each row, so moving or adding a bone means
 * changing them together.
 */
#include "content/models/Skeleton.h"

#include <array>

namespace Korvane::Dashvale {
namespace {

struct BoneInfo {
    std::string_view name;
    std::string_view path;
    Bone parent;
    // Relative to the parent, so heights add up: hips 0.94, torso 0.06 and upper arm 0.40 put the
    // shoulder at 1.40.
    glm::vec3 rest;
    // Pairs must name each other, so that mirroring twice gives the first bone again.
    Bone mirror;
    // True for the hips and the two carriers; the other bones are keyed by rotation alone.
    bool moves;
    // The size is the full edge length, not half of it. The carriers leave it empty, which makes
    // it zero.
    Flesh flesh;
};

// Joint heights: sole 0, ankle 0.08, knee 0.48, hip joint 0.88, pelvis 0.94, waist 1.00,
// shoulder 1.40, neck 1.46; the hair reaches about 1.8.
// clang-format off
constexpr std::array<BoneInfo, kBoneCount> kBones{{
    {"Hips", "Hips", Bone::Count, {0.0f, Skeleton::kHipHeight, 0.0f}, Bone::Hips, true, {{0.0f, -0.02f, 0.0f}, {0.32f, 0.18f, 0.20f}}},
    {"Torso", "Hips/Torso", Bone::Hips, {0.0f, 0.06f, 0.0f}, Bone::Torso, false, {{0.0f, 0.22f, 0.0f}, {0.38f, 0.44f, 0.22f}}},
    {"Head", "Hips/Torso/Head", Bone::Torso, {0.0f, 0.46f, 0.0f}, Bone::Head, false, {{0.0f, 0.17f, 0.01f}, {0.26f, 0.28f, 0.26f}}},
    {"UpperArmL", "Hips/Torso/UpperArmL", Bone::Torso, {-0.25f, 0.40f, 0.0f}, Bone::UpperArmR, false, {{0.0f, -0.13f, 0.0f}, {0.11f, 0.28f, 0.11f}}},
    {"LowerArmL", "Hips/Torso/UpperArmL/LowerArmL", Bone::UpperArmL, {0.0f, -0.27f, 0.0f}, Bone::LowerArmR, false, {{0.0f, -0.11f, 0.0f}, {0.095f, 0.24f, 0.095f}}},
    {"HandL", "Hips/Torso/UpperArmL/LowerArmL/HandL", Bone::LowerArmL, {0.0f, -0.23f, 0.0f}, Bone::HandR, false, {{0.0f, -0.05f, 0.0f}, {0.09f, 0.10f, 0.10f}}},
    {"UpperArmR", "Hips/Torso/UpperArmR", Bone::Torso, {0.25f, 0.40f, 0.0f}, Bone::UpperArmL, false, {{0.0f, -0.13f, 0.0f}, {0.11f, 0.28f, 0.11f}}},
    {"LowerArmR", "Hips/Torso/UpperArmR/LowerArmR", Bone::UpperArmR, {0.0f, -0.27f, 0.0f}, Bone::LowerArmL, false, {{0.0f, -0.11f, 0.0f}, {0.095f, 0.24f, 0.095f}}},
    {"HandR", "Hips/Torso/UpperArmR/LowerArmR/HandR", Bone::LowerArmR, {0.0f, -0.23f, 0.0f}, Bone::HandL, false, {{0.0f, -0.05f, 0.0f}, {0.09f, 0.10f, 0.10f}}},
    {"UpperLegL", "Hips/UpperLegL", Bone::Hips, {-0.1f, -0.06f, 0.0f}, Bone::UpperLegR, false, {{0.0f, -0.2f, 0.0f}, {0.14f, 0.42f, 0.15f}}},
    {"LowerLegL", "Hips/UpperLegL/LowerLegL", Bone::UpperLegL, {0.0f, -0.40f, 0.0f}, Bone::LowerLegR, false, {{0.0f, -0.2f, 0.0f}, {0.12f, 0.40f, 0.13f}}},
    {"FootL", "Hips/UpperLegL/LowerLegL/FootL", Bone::LowerLegL, {0.0f, -0.40f, 0.0f}, Bone::FootR, false, {{0.0f, -0.04f, 0.04f}, {0.13f, 0.08f, 0.24f}}},
    {"UpperLegR", "Hips/UpperLegR", Bone::Hips, {0.1f, -0.06f, 0.0f}, Bone::UpperLegL, false, {{0.0f, -0.2f, 0.0f}, {0.14f, 0.42f, 0.15f}}},
    {"LowerLegR", "Hips/UpperLegR/LowerLegR", Bone::UpperLegR, {0.0f, -0.40f, 0.0f}, Bone::LowerLegL, false, {{0.0f, -0.2f, 0.0f}, {0.12f, 0.40f, 0.13f}}},
    {"FootR", "Hips/UpperLegR/LowerLegR/FootR", Bone::LowerLegR, {0.0f, -0.40f, 0.0f}, Bone::FootL, false, {{0.0f, -0.04f, 0.04f}, {0.13f, 0.08f, 0.24f}}},
    {"BoneSkis", "BoneSkis", Bone::Count, {0.0f, 0.0f, 0.0f}, Bone::BoneSkis, true, {}},
    {"BoneRide", "BoneRide", Bone::Count, {0.0f, 0.0f, 0.0f}, Bone::BoneRide, true, {}},
}};
// clang-format on

// The back bone sits on the upper back, the hand bones in the palms, the foot bones in the
// middle of the shoes: gear placed there with no offset sits where it is worn.
constexpr std::array<GearBone, 5> kGearBones{{
    {Skeleton::kBoneBack, Bone::Torso, {0.0f, 0.25f, -0.12f}},
    {Skeleton::kBoneHandL, Bone::HandL, {0.0f, -0.06f, 0.0f}},
    {Skeleton::kBoneHandR, Bone::HandR, {0.0f, -0.06f, 0.0f}},
    {Skeleton::kBoneFootL, Bone::FootL, {0.0f, -0.04f, 0.04f}},
    {Skeleton::kBoneFootR, Bone::FootR, {0.0f, -0.04f, 0.04f}},
}};

// There is no range check. Bone::Count, which Parent returns for bones on the root, would read
// past the end of the table, so callers must test for it before they look up a parent.
const BoneInfo& Info(Bone bone) {
    return kBones[static_cast<size_t>(Skeleton::Index(bone))];
}

}  // namespace

std::string_view Skeleton::Name(Bone bone) {
    return Info(bone).name;
}
std::string_view Skeleton::Path(Bone bone) {
    return Info(bone).path;
}
Bone Skeleton::Parent(Bone bone) {
    return Info(bone).parent;
}
glm::vec3 Skeleton::RestPosition(Bone bone) {
    return Info(bone).rest;
}
Bone Skeleton::Mirror(Bone bone) {
    return Info(bone).mirror;
}
bool Skeleton::Moves(Bone bone) {
    return Info(bone).moves;
}
// Returns a copy, which lets PoseSolver::LowestBody grow the block by the dress without changing
// the table.
Flesh Skeleton::FleshOf(Bone bone) {
    return Info(bone).flesh;
}
// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const GearBone> Skeleton::GearBones() {
    return kGearBones;
}

}  // namespace Korvane::Dashvale
