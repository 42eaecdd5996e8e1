#pragma once

namespace engine {

class GameObject;

// The sizes an object asks of layouts, per axis (0 horizontal, 1 vertical), in canvas units:
// from its layout group, label (text size) or image (sprite size), overridden by its
// LayoutElement.
class LayoutUtility {
  public:
    struct Sizes {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    };
    static Sizes Get(GameObject* object, int axis);
    static bool Ignored(const GameObject* object);
};

}  // namespace engine
