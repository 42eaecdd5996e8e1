#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace Korvane::Dashvale {

// During the balloon flight the fog closes in and the city backdrop fades as the hero climbs,
// so the view from high up turns into open sky. The balloon flight enables it; the landing and
// the main-page reset put the values back and disable it.
class ChangeHeightFog : public engine::Component {
  public:
    ChangeHeightFog() = default;
    ChangeHeightFog(const ChangeHeightFog&) = default;

    float maxHeight = 50.0f;
    glm::vec2 fogOrigin{70.0f, 130.0f};
    glm::vec2 fogMinValue{0.0f, 30.0f};
    std::shared_ptr<engine::Material> matBGFakeCity;
    glm::vec4 colorOrigin{1.0f};

    void FixedUpdate() override;
    void ResetValue();
    // The fog and backdrop for a hero at `height`.
    void ApplyHeight(float height);
};

}  // namespace Korvane::Dashvale
