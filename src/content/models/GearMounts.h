#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace Korvane::Dashvale {

// Where one piece of gear goes on one body: the fields of a SetupItemBody entry.
struct GearMount {
    std::string_view codeBody;
    std::string_view nameBoneAdd;
    glm::vec3 localPoint{0.0f};
    glm::vec3 localAngle{0.0f};
    glm::vec3 localScale{1.0f};
};

// The SetupItemBody entries of every attached model, by the role name the game gives it
// ("Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"), one per character body.
// Bodies share the rig; what differs is what they carry on the back, which pushes the jetpack
// out.
class GearMounts {
  public:
    static std::vector<GearMount> For(std::string_view item);
    // False when the body or the item is unknown.
    static bool Find(std::string_view item, std::string_view codeBody, GearMount& out);
};

}  // namespace Korvane::Dashvale
