#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction : uint8_t {
    UseGlobal,  // as Physics::queriesHitTriggers() says
    Ignore,
    Collide
};

// Queries and settings of the physics of the current World (PhysicsWorld::Get()). Queries see
// every collider where its transform is now, also when it was moved in the same frame.
class Physics {
  public:
    static constexpr int AllLayers = -1;

    // The nearest collider on a layer of layerMask that the ray meets within maxDistance.
    // A collider the ray starts inside is not met. A zero direction meets nothing.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                        RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider on a layer of layerMask that touches or lies inside the sphere, in
    // instance-id order.
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& center, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into the caller's vector (cleared first; it only grows when too small): no
    // allocation in steady use. Returns the count.
    static int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static glm::vec3 gravity();  // (0, -9.81, 0) unless set
    static void SetGravity(const glm::vec3& value);

    // The collision matrix: by default every layer collides with every layer. Ignoring a pair of
    // layers stops contacts and trigger reports between them; queries are not affected.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Whether queries meet triggers by default (true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
};

}  // namespace engine
