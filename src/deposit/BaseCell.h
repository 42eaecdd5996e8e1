#pragma once
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace NetWork {

// Wraps one scene object for code that manages lists of cells.
class BaseCell {
  public:
    // Shows the object.
    explicit BaseCell(engine::Transform* transform);

    engine::Ref<engine::RectTransform> rectTransform;  // missing when the object has none
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Transform> transform;

    // False once the object is gone.
    bool activeSelf() const;
    // Touches the object only when the value differs, so unchanged rows cost no activation pass.
    void activeSelf(bool value);
};

}  // namespace NetWork
