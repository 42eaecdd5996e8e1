#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// A decoration that keeps spinning about its own z axis.
class RotateQuads : public engine::Component {
  public:
    RotateQuads() = default;
    RotateQuads(const RotateQuads&) = default;

    float speedRotate = 100.0f;  // degrees per second

    void FixedUpdate() override;
};

}  // namespace Korvane::Dashvale
