#pragma once
#include <string_view>

#include "content/models/CharacterLook.h"
#include "content/models/ClipSet.h"
#include "content/models/ClipTiming.h"
#include "content/models/Pose.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// Builds a character as a node tree: the rig's bones (Hips, Torso, Head, UpperArmL … FootR,
// BoneSkis, BoneRide), the gear bones (BoneBack, BoneHandL/R, BoneFootL/R), a flat-coloured
// mesh on every body part, and an AnimationPlayer on the root holding the clip library. The
// model stands about 1.8 tall on y = 0, facing +z, in its standing pose.
class CharacterBuilder {
  public:
    static engine::GameObject* Build(const CharacterLook& look, const ClipLibrary& clips,
                                     engine::GameObject* parent = nullptr);
    // One of the seven by code ("001" …) with its clip library written for `speeds`; null for
    // an unknown code.
    static engine::GameObject* BuildHero(std::string_view code, const ClipSpeeds& speeds = {},
                                         engine::GameObject* parent = nullptr);
    // The chaser with its clips; `speeds` gives the shared run-speed values (its own factor is 1).
    static engine::GameObject* BuildChaser(const ClipSpeeds& speeds = {},
                                           engine::GameObject* parent = nullptr);
    // Writes a pose into a built character's bones (menu stills, thumbnails).
    static void ApplyPose(engine::GameObject& character, const Pose& pose);
};

}  // namespace Korvane::Dashvale
