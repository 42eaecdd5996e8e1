#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PairFilter.h"

namespace engine {

class BulletBody;
class BulletCollider;
class Collider;
class Component;
class GameObject;
class Rigidbody;

// The Bullet world behind a PhysicsWorld and the bookkeeping that keeps it in line with the
// scene. Components register when enabled and unregister when disabled; their Bullet objects
// are placed, moved and rebuilt by Sync(), which runs before each step and each query. Records
// of components that left stay alive until no callback is running, so callbacks may disable or
// destroy anything. Internal to the physics module.
class BulletScene {
  public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    // A component destroyed without being disabled first (a safety net; normally OnDisable did it).
    void Forget(Component& component);

    void Step(float dt);
    void Sync();

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 RaycastHit& hit, QueryTriggerInteraction triggers);
    int OverlapSphere(const glm::vec3& center, float radius, int layerMask, QueryTriggerInteraction triggers,
                      std::vector<Collider*>& results);

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& value);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    const PairFilter& filter() const { return filter_; }

  private:
    // Sync, in this order.
    void RefilterAll();
    void SyncBodySettings(BulletBody& body);
    void SyncBodyPose(BulletBody& body);
    void SyncCollider(BulletCollider& slot);
    bool SyncUnchangedOrMoved(BulletCollider& slot);
    static bool ShapeStands(const BulletCollider& slot);
    void SyncColliderFully(BulletCollider& slot);
    bool MoveOnly(BulletCollider& slot, uint64_t version);
    void SyncCompound(BulletBody& body);

    void Place(BulletCollider& slot, uint8_t wanted);
    void Unplace(BulletCollider& slot);
    void WakeTouching(const BulletCollider& slot);
    void AddBody(BulletBody& body);
    void RemoveBody(BulletBody& body);
    void SwitchKinematic(BulletBody& body, bool kinematic);
    void RebuildCompound(BulletBody& body);
    BulletBody* OwnerOf(const GameObject* object) const;
    btTransform ChildPose(const BulletBody& body, const BulletCollider& child) const;
    void Refresh(btCollisionObject& object);
    void RefreshMoved(BulletCollider& slot);
    bool LearnBoundsExtent(BulletCollider& slot);

    // Around the step.
    void ApplyPendingForces(BulletBody& body);
    void WakeTouchedByMoved();
    void WriteBack(BulletBody& body);
    void Deliver();
    void DeliverPair(const ContactTracker::Pair& pair, bool enter);
    void SendCollision(BulletCollider& self, BulletCollider& other, const ContactTracker::Pair& pair,
                       bool enter);
    void SendTrigger(BulletCollider& self, BulletCollider& other, bool enter);
    void ReleaseDead();
    BulletCollider* NewRecord(Collider& collider);
    BulletCollider* MakeRecord(Collider& collider);
    void FreeRecords();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    PairFilter filter_;
    ContactTracker tracker_;

    // Collider records live in blocks owned by the scene, made a block at a time (a run keeps
    // adding colliders for a while: one allocation per block, not per collider) and freed with
    // the scene. Everything else points at them. A block holds more than a run's track ever
    // has in play at once, so the first one serves the whole run; the
    // memory of records never used is never touched.
    struct RecordBlock {
        BulletCollider* records;  // room for kRecordBlock
        size_t used;
    };
    static constexpr size_t kRecordBlock = 512;
    std::vector<RecordBlock> recordBlocks_;
    std::vector<BulletCollider*> colliders_;
    std::vector<std::unique_ptr<BulletBody>> bodies_;
    std::vector<BulletCollider*> deadColliders_;
    std::vector<std::unique_ptr<BulletBody>> deadBodies_;
    // Records of colliders that left, kept for the next ones: pooled objects are disabled and
    // enabled all through a run.
    struct Spare {
        uint64_t id;  // of the collider it served last (kept here so the search stays in one array)
        BulletCollider* record;
    };
    std::vector<Spare> spareColliders_;

    // The sphere the overlap query tests with; never in the world.
    std::unique_ptr<btSphereShape> queryShape_;
    std::unique_ptr<btCollisionObject> queryObject_;
    uint32_t queryStamp_ = 0;

    Collision collision_;  // reused for every OnCollision callback
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    bool ownersDirty_ = true;  // a body came or went: every collider looks for its owner again
    bool refilter_ = false;    // the collision matrix changed
    int delivering_ = 0;
    uint32_t stepNumber_ = 1;
    uint64_t seenReparents_ = 0;  // counts steps: a collider moved for this one has it as movedIn
};

}  // namespace engine
