#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Renderer2D;

// A coloured rectangle, optionally showing a sprite: whole (Simple), with fixed borders
// (Sliced) or partly (Filled: horizontal, vertical or radial, by fillAmount).
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    void Draw(UIDrawContext& context) override;
    // The pixel rectangle the picture covers (after preserveAspect).
    glm::vec4 DrawRect();

  private:
    void DrawSliced(Renderer2D& r, glm::vec4 rect, glm::vec4 color, glm::vec2 unitScale);
    void DrawFilled(Renderer2D& r, glm::vec4 rect, glm::vec4 color);
    void DrawRadial(Renderer2D& r, glm::vec4 rect, glm::vec4 color, float amount);
};

}  // namespace engine
