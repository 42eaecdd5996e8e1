#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The scene's sun: a directional light shining along its object's forward (+z) axis, plus the
// ambient light that reaches faces turned away from it.
class Light final : public Component {
  public:
    Light() = default;
    Light(const Light&) = default;

    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.4f};

    // The first enabled light; null when the scene has none (everything is then drawn at its
    // full colour, as if lit by ambient white).
    static Light* main();
    glm::vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
