#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/models/Pose.h"

namespace Korvane::Dashvale {

// Forward kinematics of the rig, the same way the engine composes transforms, so poses can be
// set against the ground: a pose is keyed by its joint angles and its pelvis height is then
// found so the soles meet the ground or the deck instead of floating or sinking.
class PoseSolver {
  public:
    // The rotation a bone takes from Euler degrees (the engine's Z, X, Y order).
    static glm::quat Orientation(const glm::vec3& degrees);
    // Placement of a bone relative to the character root.
    static glm::mat4 BoneToRoot(const Pose& pose, Bone bone);
    // Height of the lowest corner of either sole above the root.
    static float LowestSole(const Pose& pose);
    // The same for one foot.
    static float SoleHeight(const Pose& pose, Side side);
    // Height of the lowest corner of any body block above the root, the blocks grown by
    // what the body wears.
    static float LowestBody(const Pose& pose, const BodyReach& reach = {});
    // Moves the pelvis up or down so the lowest sole corner is at `height`.
    static Pose Planted(Pose pose, float height = 0.0f);
    // The same for the whole body: poses that sit, kneel, roll or lie on the ground.
    static Pose Grounded(Pose pose, float height = 0.0f);
    // Lifts the pelvis just enough that nothing of the body is below `height`.
    static Pose Floored(Pose pose, const BodyReach& reach, float height = 0.0f);
    // The board placed under the soles and turned with the pelvis, so it stays on the feet
    // through tucks, flips and spins.
    static Pose CarryBoard(Pose pose);
    // The hoverbike placed under the seated pelvis and turned with it.
    static Pose CarryBike(Pose pose);
};

}  // namespace Korvane::Dashvale
