#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace Korvane::Dashvale {

// Turns the sky slowly about the vertical so the clouds drift; skipped at the lowest effect
// level. The engine's materials have no rotation slot, so the sky dome this sits on turns, and
// `rotation` keeps the angle the sky material would have been given.
class RotateSkyBox : public engine::Component {
  public:
    RotateSkyBox() = default;
    RotateSkyBox(const RotateSkyBox&) = default;

    std::shared_ptr<engine::Material> myMatSky;
    float speed = 1.0f;
    float rotation = 0.0f;  // degrees

    void Update() override;
};

}  // namespace Korvane::Dashvale
