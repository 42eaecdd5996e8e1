#pragma once
#include "content/models/CharacterLook.h"
#include "content/models/Pose.h"
#include "content/models/Skeleton.h"
#include "engine/render/MeshBuilder.h"

namespace Korvane::Dashvale {

// The coloured blocks of each body part of a character, in the part's bone space (the joint is
// the origin, the limb hangs along −y, the face looks along +z). Built on the rig's plain body
// blocks, dressed by the look.
class CharacterMeshes {
  public:
    static engine::MeshBuilder Head(const CharacterLook& look);
    static engine::MeshBuilder Torso(const CharacterLook& look);
    static engine::MeshBuilder Pelvis(const CharacterLook& look);
    static engine::MeshBuilder UpperArm(const CharacterLook& look, Side side);
    static engine::MeshBuilder LowerArm(const CharacterLook& look, Side side);
    static engine::MeshBuilder Hand(const CharacterLook& look, Side side);
    static engine::MeshBuilder UpperLeg(const CharacterLook& look, Side side);
    static engine::MeshBuilder LowerLeg(const CharacterLook& look, Side side);
    static engine::MeshBuilder Foot(const CharacterLook& look, Side side);
    // The lit lens of the torch, in the right hand's space; empty without a torch.
    static engine::MeshBuilder TorchLens();
    // How far this look's head and torso reach past the rig's plain blocks.
    static BodyReach ReachOf(const CharacterLook& look);

  private:
    static void Hair(engine::MeshBuilder& mb, const CharacterLook& look);
    static void Hat(engine::MeshBuilder& mb, const CharacterLook& look);
    static void Face(engine::MeshBuilder& mb, const CharacterLook& look);
    static void Top(engine::MeshBuilder& mb, const CharacterLook& look, float width, float depth);
    static void Carried(engine::MeshBuilder& mb, const CharacterLook& look, float depth);
};

}  // namespace Korvane::Dashvale
