#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string_view>

namespace Korvane::Dashvale {

// The animated nodes every character shares, parents before children. Poses and clips index
// them in this order; one skeleton for all bodies lets every clip play on every character.
enum class Bone : int {
    Hips,
    Torso,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    BoneSkis,  // carries the hoverboard: under the feet, at ground level
    BoneRide,  // carries the hoverbike
    Count
};

inline constexpr int kBoneCount = static_cast<int>(Bone::Count);

// The plain body block of a bone, in the bone's space: the base every character's limb is
// built from and what poses are set against the ground with.
struct Flesh {
    glm::vec3 center;
    glm::vec3 size;
};

// How far a body's dress reaches past its plain blocks (hair or a hat above and behind the head,
// a pack behind the back, a belly in front), so clips keep those above the ground too.
struct BodyReach {
    float headTop = 0.0f;
    float headBack = 0.0f;
    float back = 0.0f;
    float front = 0.0f;
};

// A node that gear is attached to and no clip keys: it follows the bone it hangs from.
struct GearBone {
    std::string_view name;
    Bone parent;
    glm::vec3 localPosition;
};

// Names, places and proportions of the character rig (1 unit = 1 metre, +z ahead, +y up,
// +x to the character's right; "L" bones sit on the −x side).
class Skeleton {
  public:
    static constexpr std::string_view kBoneBack = "BoneBack";
    static constexpr std::string_view kBoneHandL = "BoneHandL";
    static constexpr std::string_view kBoneHandR = "BoneHandR";
    static constexpr std::string_view kBoneFootL = "BoneFootL";
    static constexpr std::string_view kBoneFootR = "BoneFootR";
    static constexpr std::string_view kBoneSkis = "BoneSkis";
    static constexpr std::string_view kBoneRide = "BoneRide";

    // Heights the clips are posed against: the hoverboard's deck, the hoverbike's seat.
    static constexpr float kDeckTop = 0.14f;
    static constexpr float kSeatTop = 0.74f;
    static constexpr float kHipHeight = 0.94f;
    // The pelvis's height above the hoverbike's origin when seated.
    static constexpr float kSeatedHips = kSeatTop + 0.11f;

    static std::string_view Name(Bone bone);
    // Child path from the character root, as clips address nodes ("Hips/Torso/Head").
    static std::string_view Path(Bone bone);
    // Bone::Count for the bones hung directly on the root.
    static Bone Parent(Bone bone);
    static glm::vec3 RestPosition(Bone bone);
    // The same bone on the other side (itself for the middle ones).
    static Bone Mirror(Bone bone);
    // Whether clips key the bone's position as well as its rotation.
    static bool Moves(Bone bone);
    // Zero size for the carriers (BoneSkis, BoneRide).
    static Flesh FleshOf(Bone bone);
    static std::span<const GearBone> GearBones();

    static constexpr Bone At(int index) { return static_cast<Bone>(index); }
    static constexpr int Index(Bone bone) { return static_cast<int>(bone); }
};

}  // namespace Korvane::Dashvale
