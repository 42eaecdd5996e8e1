#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// A button that shows whether it can be pressed: its own interactable switch plus the colours
// of its background, text and icon.
class ButtonStatus : public engine::Component {
  public:
    ButtonStatus();
    ButtonStatus(const ButtonStatus&) = default;

    engine::Ref<engine::Image> myBackground;
    engine::Ref<engine::Text> myText;
    engine::Ref<engine::Image> myIcon;
    glm::vec4 enableColorBackground{1.0f};
    glm::vec4 disableColorBackground{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 enableColorText{1.0f};
    glm::vec4 disableColorText{0.75f, 0.75f, 0.75f, 1.0f};

    void Enable();
    void Disable();

  private:
    void Paint(bool interactable, glm::vec4 background, glm::vec4 foreground);
};

}  // namespace Korvane::Dashvale
