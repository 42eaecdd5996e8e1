#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// A coin flying to a magnet (or to the hero). Taken on arrival it counts one coin and nothing
// else; it never goes through the pick-up handler.
class MoveToMagnet : public engine::Component {
  public:
    MoveToMagnet() = default;
    MoveToMagnet(const MoveToMagnet&) = default;

    engine::Ref<engine::GameObject> myMagnet;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    engine::Ref<engine::GameObject> oldParent;

    // Leaves the track (so it no longer moves with it) and turns its trigger off.
    void Begin();
    // Back on its segment where it was, trigger on, reset and hidden; the mover goes.
    void DestroyMe();

    void FixedUpdate() override;

  private:
    void Take();

    glm::vec3 oldLocalPoint_{0.0f};
    glm::quat oldLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool begun_ = false;
    bool done_ = false;
};

}  // namespace Korvane::Dashvale
