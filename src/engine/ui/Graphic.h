#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
struct UIDrawContext;

// Base of everything an interface draws (images, labels) or can be hit by the pointer.
class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    // Whether the pointer can hit it (and so whether it blocks what lies below).
    bool raycastTarget = true;

    // The object's rectangle (added when the object has none).
    RectTransform* rectTransform();
    virtual void Draw(UIDrawContext& context) = 0;
    // Whether the screen point (pixels) is on it.
    virtual bool Raycast(glm::vec2 screen);
    // A multiplier over `color` owned by controls (pressed and disabled states), so that a
    // control's look never overwrites the colour the page gave the graphic.
    glm::vec4 tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 DrawColor(const UIDrawContext& context) const;
    // The object's own turn about z, degrees counter-clockwise (spinners).
    float rotationDegrees() const;

    void Awake() override;

  private:
    glm::vec4 tint_{1.0f};
};

}  // namespace engine
