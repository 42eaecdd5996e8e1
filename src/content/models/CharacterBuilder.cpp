/*
 * Assembles a character from three sources: the Skeleton gives the node tree and rest positions,
 * CharacterMeshes the body parts for a look, and a clip library the animations. BuildHero and
 * BuildChaser pick the look and have clips made for that look's reach, then both go through Build.
 * ApplyPose works on the finished tree and finds bones by their path, so node names and nesting
 * must agree with what Skeleton reports.
 */
#include "content/models/CharacterBuilder.h"

#include <array>

#include "content/models/BodyPoses.h"
#include "content/models/CharacterCatalog.h"
#include "content/models/CharacterMeshes.h"
#include "content/models/ChaserClipLibrary.h"
#include "content/models/HeroClipLibrary.h"
#include "content/models/ModelParts.h"
#include "content/models/PoseSolver.h"
#include "content/models/Skeleton.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Korvane::Dashvale {
namespace {

using Bones = std::array<engine::GameObject*, kBoneCount>;

// Returns the slot itself, so Build can use it both to store a new node and to look up a parent.
engine::GameObject*& At(Bones& bones, Bone bone) {
    return bones[static_cast<size_t>(Skeleton::Index(bone))];
}

engine::MeshBuilder MeshOf(const CharacterLook& look, Bone bone) {
    switch (bone) {
        case Bone::Hips:
            return CharacterMeshes::Pelvis(look);
        case Bone::Torso:
            return CharacterMeshes::Torso(look);
        case Bone::Head:
            return CharacterMeshes::Head(look);
        case Bone::UpperArmL:
            return CharacterMeshes::UpperArm(look, Side::Left);
        case Bone::LowerArmL:
            return CharacterMeshes::LowerArm(look, Side::Left);
        case Bone::HandL:
            return CharacterMeshes::Hand(look, Side::Left);
        case Bone::UpperArmR:
            return CharacterMeshes::UpperArm(look, Side::Right);
        case Bone::LowerArmR:
            return CharacterMeshes::LowerArm(look, Side::Right);
        case Bone::HandR:
            return CharacterMeshes::Hand(look, Side::Right);
        case Bone::UpperLegL:
            return CharacterMeshes::UpperLeg(look, Side::Left);
        case Bone::LowerLegL:
            return CharacterMeshes::LowerLeg(look, Side::Left);
        case Bone::FootL:
            return CharacterMeshes::Foot(look, Side::Left);
        case Bone::UpperLegR:
            return CharacterMeshes::UpperLeg(look, Side::Right);
        case Bone::LowerLegR:
            return CharacterMeshes::LowerLeg(look, Side::Right);
        case Bone::FootR:
            return CharacterMeshes::Foot(look, Side::Right);
        // Bones without a body part get an empty builder, and the vertex count check in Build then
        // leaves them as bare nodes.
        default:
            return {};
    }
}

}  // namespace

engine::GameObject* CharacterBuilder::Build(const CharacterLook& look, const ClipLibrary& clips,
                                            engine::GameObject* parent) {
    engine::GameObject* root = ModelParts::Node(parent, look.nodeName);
    Bones bones{};
    // Parents have to come before their children in Skeleton's order, since a child's node is
    // created under the slot its parent has already filled. Bone::Count as parent means there is
    // none, and the bone goes straight under the root.
    for (int i = 0; i < kBoneCount; ++i) {
        const Bone bone = Skeleton::At(i);
        const Bone up = Skeleton::Parent(bone);
        engine::GameObject* node = ModelParts::Node(up == Bone::Count ? root : At(bones, up),
                                                    Skeleton::Name(bone), Skeleton::RestPosition(bone));
        At(bones, bone) = node;
        const engine::MeshBuilder mesh = MeshOf(look, bone);
        if (mesh.vertexCount() > 0) ModelParts::Show(node, mesh);
    }
    // Gear nodes hang on bones, so they wait until the loop has created them all. They are not in
    // `bones`, and ApplyPose does not write to them.
    for (const GearBone& gear : Skeleton::GearBones())
        ModelParts::Node(At(bones, gear.parent), gear.name, gear.localPosition);
    if (look.torch)
        ModelParts::Glow(ModelParts::Node(At(bones, Bone::HandR), "TorchLens"), CharacterMeshes::TorchLens(),
                         glm::vec3(1.0f, 0.95f, 0.7f));

    auto* player = root->AddComponent<engine::AnimationPlayer>();
    for (const engine::AnimationClipPtr& clip : clips) player->AddClip(clip);
    // Needs the complete bone tree, because ApplyPose searches it from the root.
    ApplyPose(*root, BodyPoses::Stand());
    return root;
}

// The look is checked before it is used for the reach, so an unknown code builds neither clips nor
// nodes. Clips and meshes come from the same look, which keeps the motion matched to the body's
// proportions.
engine::GameObject* CharacterBuilder::BuildHero(std::string_view code, const ClipSpeeds& speeds,
                                                engine::GameObject* parent) {
    const CharacterLook* look = CharacterCatalog::Hero(code);
    if (!look) return nullptr;
    return Build(*look, HeroClipLibrary::Build(speeds, CharacterMeshes::ReachOf(*look)), parent);
}

engine::GameObject* CharacterBuilder::BuildChaser(const ClipSpeeds& speeds, engine::GameObject* parent) {
    const CharacterLook& look = CharacterCatalog::Chaser();
    return Build(
        look,
        ChaserClipLibrary::Build(speeds.moreSpeedAni, speeds.maxSpeedAni, CharacterMeshes::ReachOf(look)),
        parent);
}

// Each bone's position is its rest position plus the pose's offset, and its rotation is replaced
// outright. Nothing builds up from earlier poses, so applying one twice gives the same result. A
// bone whose path is not found is skipped and the others are still set.
void CharacterBuilder::ApplyPose(engine::GameObject& character, const Pose& pose) {
    for (int i = 0; i < kBoneCount; ++i) {
        const Bone bone = Skeleton::At(i);
        engine::GameObject* node = character.FindChild(Skeleton::Path(bone));
        if (!node) continue;
        node->transform()->SetLocalPosition(Skeleton::RestPosition(bone) + pose.Offset(bone));
        node->transform()->SetLocalRotation(PoseSolver::Orientation(pose.Rotation(bone)));
    }
}

}  // namespace Korvane::Dashvale
