#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// A character or board in a list entry that spins while the entry is picked and returns to its
// pose when it is not.
class RotateZModels : public engine::Component {
  public:
    RotateZModels();
    RotateZModels(const RotateZModels&) = default;

    float speedRotate = 100.0f;  // degrees per second
    bool startStatus = false;
    glm::vec3 originAngle{0.0f};

    void FixedUpdate() override;
    void StartRotate();
    void StopRotate();
};

}  // namespace Korvane::Dashvale
