#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace NetWork {

// Turns its object about the screen axis for loading animations. It follows the game clock,
// so it stands still while the game is paused.
class ImageSpiner : public engine::Component {
  public:
    float speed = -200.0f;  // degrees per second; negative turns clockwise
    engine::Ref<engine::RectTransform> rtf;

    void Awake() override;
    void Update() override;
};

}  // namespace NetWork
