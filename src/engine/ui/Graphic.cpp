/*
 * Gives graphics their rectangle, hit test and draw colour; rectTransform calls Ensure at each
 * use, so it does not rely on Awake having run.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

RectTransform* Graphic::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

bool Graphic::Raycast(glm::vec2 screen) {
    return rectTransform()->ContainsScreenPoint(screen);
}

glm::vec4 Graphic::DrawColor(const UIDrawContext& context) const {
    glm::vec4 c = color * tint_;
    // Alphas multiply: 0.8 in color, 0.5 in tint_ and 0.5 in the context give 0.2.
    c.a *= context.alpha;
    return c;
}

float Graphic::rotationDegrees() const {
    return transform()->localEulerAngles().z;
}

}  // namespace engine
