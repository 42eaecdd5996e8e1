/*
 * Forwards each static call to the PhysicsWorld that is current at that moment. Without one,
 * queries find nothing, setters have no effect, and getters return the values a new BulletScene
 * starts with.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Get();
    // Without a world, hit is left as the caller passed it, so read it only when the result is
    // true.
    return physics && physics->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    if (PhysicsWorld* physics = PhysicsWorld::Get())
        physics->OverlapSphere(center, radius, layerMask, triggers, results);
    return results;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    // Clearing comes before the world check, so colliders from an earlier call don't linger when
    // there is no world. clear() keeps the capacity for reuse.
    results.clear();
    PhysicsWorld* physics = PhysicsWorld::Get();
    return physics ? physics->OverlapSphere(center, radius, layerMask, triggers, results) : 0;
}

glm::vec3 Physics::gravity() {
    PhysicsWorld* physics = PhysicsWorld::Get();
    // The fallback repeats the initial gravity_ of BulletScene; change the two together.
    return physics ? physics->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& value) {
    // A value set while there is no world is dropped, not kept for a later one.
    if (PhysicsWorld* physics = PhysicsWorld::Get()) physics->SetGravity(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* physics = PhysicsWorld::Get()) physics->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* physics = PhysicsWorld::Get();
    // No world reads as false, in line with a matrix where all layers collide.
    return physics && physics->GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* physics = PhysicsWorld::Get();
    // The negated test makes the answer true without a world, matching the scene's default.
    return !physics || physics->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsWorld* physics = PhysicsWorld::Get()) physics->SetQueriesHitTriggers(value);
}

}  // namespace engine
