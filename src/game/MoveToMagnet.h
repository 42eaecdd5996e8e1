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
    // Back on its segment where it was, trigger on, reset and hidden; the mover switches off and
    // stays on the coin for its next flight (coins come round with their pooled segments).
    void DestroyMe();
    // Ready for another flight: a mover that was switched off by DestroyMe.
    void Rearm();

    // Gives a pooled coin its mover, switched off, when the pool is made: a magnet in the middle
    // of a run then only switches it on.
    static void Prepare(engine::GameObject& coin);
    // Room in the pool's scene for all of its coins to fly at once: a flying coin is a root of
    // the scene, and the scene's list of roots must not grow in the middle of a run.
    static void ReserveFlights(const engine::GameObject& pool);
    // Whether the object is a coin on its way to a magnet.
    static bool Flying(const engine::GameObject& object);

    void FixedUpdate() override;

  private:
    void Take();

    glm::vec3 oldLocalPoint_{0.0f};
    glm::quat oldLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool begun_ = false;
    bool done_ = false;
};

}  // namespace Korvane::Dashvale
