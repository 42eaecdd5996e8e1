#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The resume countdown panel: "Resume in" and a number made from the template, counting down
// from numberBegin on its own (unscaled) animation clock.
class MessageTimeCount : public engine::Component {
  public:
    MessageTimeCount();
    MessageTimeCount(const MessageTimeCount&) = default;

    engine::Ref<engine::GameObject> effectTimeShow;
    glm::vec3 pointShow{0.0f, -35.0f, 0.0f};
    int numberBegin = 3;
    engine::Ref<engine::Text> textStartIn;

    void StartCount();
    void SetTextLanguage();
};

}  // namespace Korvane::Dashvale
