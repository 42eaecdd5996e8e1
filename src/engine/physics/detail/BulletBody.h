#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Rigidbody.h"

namespace engine {

class BulletCollider;
class BulletScene;

// The Bullet side of one registered Rigidbody: a rigid body whose shape is a compound of the
// solid colliders that move with it. Internal to the physics module.
class BulletBody {
  public:
    static constexpr int kBodyTag = 2;  // btCollisionObject user index of rigid bodies

    BulletBody(Rigidbody& rigidbody, BulletScene& scene, const btTransform& pose, float mass);
    ~BulletBody();
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool dynamic() const { return !kinematic; }

    // Mass and inertia from the applied mass and the compound as it is now.
    void UpdateMassProperties();
    void ApplyConstraints(RigidbodyConstraints value);
    void ApplyGravity(const glm::vec3& worldGravity);

    Rigidbody* rigidbody;  // null once unregistered; the record lives until callbacks are over
    BulletScene* scene;
    uint64_t id;
    size_t index = 0;  // in the scene's list
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<BulletCollider*> children;  // solid colliders in the compound
    bool inWorld = false;
    bool compoundDirty = true;

    // Applied settings.
    bool kinematic = false;
    bool gravityOn = true;
    float mass = 1.0f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool reportedMass = false;

    uint64_t seenVersion = ~0ull;  // transform version last read or written
    btTransform written;           // pose last written to the transform
    uint32_t layerBits = 0;        // layers of its children
    uint32_t collideMask = 0;      // layers its children collide with
    bool moved = false;            // moved by code since the last step
    glm::vec3 stepVelocity{0.0f};  // linear velocity before the step, for contact reports
};

}  // namespace engine
