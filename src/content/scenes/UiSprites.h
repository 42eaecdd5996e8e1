#pragma once
#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// The interface's pictures, drawn in code once and shared: white shapes that images tint with
// their colour.
class UiSprites {
  public:
    UiSprites() = delete;

    // A rounded rectangle to slice: its corners keep their radius at any size.
    static const engine::Sprite& Rounded();
    // A filled circle (badges, the key counter).
    static const engine::Sprite& Circle();
};

}  // namespace Korvane::Dashvale
