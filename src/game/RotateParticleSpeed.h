#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// Aims the speed-streak particles for the screen's shape: a wider screen sees more of the side.
class RotateParticleSpeed : public engine::Component {
  public:
    RotateParticleSpeed() = default;
    RotateParticleSpeed(const RotateParticleSpeed&) = default;

    float numChange = 15.0f;

    void Update() override;
    static float Yaw(int width, int height, float numChange);
};

}  // namespace Korvane::Dashvale
