#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Korvane::Dashvale {

// Tints the background and glow materials of the win/lose effect.
class ColorBGWinLose : public engine::Component {
  public:
    ColorBGWinLose() = default;
    ColorBGWinLose(const ColorBGWinLose&) = default;

    std::shared_ptr<engine::Material> matBackground;
    std::shared_ptr<engine::Material> matGlow;
    glm::vec4 winBackground{1.0f};
    glm::vec4 loseBackground{1.0f};
    glm::vec4 winGlow{1.0f};
    glm::vec4 loseGlow{1.0f};

    void SetColor(bool winStatus);
};

}  // namespace Korvane::Dashvale
