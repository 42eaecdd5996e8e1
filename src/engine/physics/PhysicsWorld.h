#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/physics/Physics.h"

namespace engine {

class BulletScene;
class Collider;
class Rigidbody;

// The physics of one World, on Bullet. It is made on first use for World::Current() — the
// first collider or rigid body enabled, or the first call to Get() — and added to that world
// as a system; it ends with the world. Each fixed step it brings the Bullet world in line with
// the scene (transforms that moved, colliders and bodies added, removed or changed), steps
// Bullet once by the fixed step (no substeps of its own), writes the bodies' places back to
// their transforms, then calls the contact and trigger callbacks: for every pair of colliders
// that began or stopped touching, OnCollisionEnter/Exit or OnTriggerEnter/Exit on the enabled
// components of each side's object (the rigid body's object for a collider that moves with a
// body). All exits of a step come before its enters; within each, pairs go in the order of
// their colliders' instance ids. A pair that ends because a collider was disabled, deactivated
// or destroyed ends without a callback.
class PhysicsWorld final : public WorldSystem {
  public:
    // The physics of World::Current(), made on first use; null without a world.
    static PhysicsWorld* Get();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& value);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool value);

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 RaycastHit& hit, QueryTriggerInteraction triggers);
    int OverlapSphere(const glm::vec3& center, float radius, int layerMask, QueryTriggerInteraction triggers,
                      std::vector<Collider*>& results);

    void OnFixedStep(float fixedDeltaTime) override;
    void OnComponentDestroyed(Component& component) override;
    void OnWorldDestroyed() override;

  private:
    friend class Collider;
    friend class Rigidbody;
    PhysicsWorld();
    BulletScene& scene() { return *scene_; }

    std::unique_ptr<BulletScene> scene_;
};

}  // namespace engine
