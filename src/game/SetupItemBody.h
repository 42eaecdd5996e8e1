#pragma once
#include <glm/glm.hpp>
#include <string>

namespace Korvane::Dashvale {

// Where an attached model goes on one character body: the bone it hangs from and its local
// place there.
struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    glm::vec3 localPoint{0.0f};
    glm::vec3 localAngle{0.0f};
    glm::vec3 localScale{1.0f};
};

}  // namespace Korvane::Dashvale
