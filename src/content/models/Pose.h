#pragma once
#include <array>
#include <glm/glm.hpp>

#include "content/models/Skeleton.h"

namespace Korvane::Dashvale {

enum class Side { Left, Right };

// One still frame of the rig: Euler degrees per bone (the engine's Z, X, Y order) and position
// offsets from the rest pose for the bones that move. The setters speak in body terms, so a
// pose reads like a posing note and the left/right signs are worked out once, here:
//  - swing: a limb's tip forwards (+) or backwards (−); spread: away from the body (+);
//  - elbow: forearm forwards; knee: shin backwards; foot: toes up;
//  - lean: upper body forwards; turn: face to the character's right; tilt: over to its right.
class Pose {
  public:
    std::array<glm::vec3, kBoneCount> rotation{};
    std::array<glm::vec3, kBoneCount> offset{};

    Pose& Arm(Side side, float swing, float spread, float elbow, float twist = 0.0f);
    Pose& Hand(Side side, float bend, float twist = 0.0f);
    Pose& Leg(Side side, float swing, float spread, float knee, float foot = 0.0f);
    Pose& Torso(float lean, float turn = 0.0f, float tilt = 0.0f);
    Pose& Head(float nod, float turn = 0.0f, float tilt = 0.0f);
    // The whole body: pelvis offset and its lean, turn and tilt.
    Pose& Hips(glm::vec3 offset, float lean = 0.0f, float turn = 0.0f, float tilt = 0.0f);
    Pose& Board(glm::vec3 offset, float pitch = 0.0f, float turn = 0.0f, float tilt = 0.0f);
    Pose& Ride(glm::vec3 offset, float pitch = 0.0f, float turn = 0.0f, float tilt = 0.0f);

    glm::vec3& Rotation(Bone bone) { return rotation[static_cast<size_t>(Skeleton::Index(bone))]; }
    glm::vec3& Offset(Bone bone) { return offset[static_cast<size_t>(Skeleton::Index(bone))]; }
    glm::vec3 Rotation(Bone bone) const { return rotation[static_cast<size_t>(Skeleton::Index(bone))]; }
    glm::vec3 Offset(Bone bone) const { return offset[static_cast<size_t>(Skeleton::Index(bone))]; }

    // The same pose seen in a mirror standing on the body's centre line.
    Pose Mirrored() const;
    static Pose Lerp(const Pose& a, const Pose& b, float t);

  private:
    Pose& Upright(Bone bone, glm::vec3 offset, float lean, float turn, float tilt);
};

}  // namespace Korvane::Dashvale
