#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class BulletBody;
class BulletScene;

// The Bullet side of one registered Collider: its shape, and its own collision object for when
// it is not part of a rigid body's compound shape. Internal to the physics module.
class BulletCollider {
  public:
    // Where the shape is in the Bullet world.
    enum class Placement : uint8_t {
        None,        // not taking part (invalid shape, being destroyed)
        Standalone,  // its own collision object: static colliders and triggers
        Compound     // a child of its rigid body's compound shape
    };
    static constexpr int kObjectTag = 1;  // btCollisionObject user index of standalone objects

    BulletCollider(Collider& collider, BulletScene& scene);
    ~BulletCollider();
    // Serves another collider (a record of one that left, out of the Bullet world): everything is
    // as freshly made except the shape, kept with the dimensions it was built for, so a collider
    // coming back with the same size needs no new one.
    void Reuse(Collider& collider);
    BulletCollider(const BulletCollider&) = delete;
    BulletCollider& operator=(const BulletCollider&) = delete;

    // Whether the world dimensions differ from those the current shape was built for.
    bool NeedsRebuild(const Collider::WorldShape& shape) const;
    // A new shape for these dimensions; the old one must no longer be in use (unplace first).
    void Rebuild(const Collider::WorldShape& shape);
    btTransform Pose() const;

    // The collider reached through a Bullet object (and the compound child index for a body).
    static BulletCollider* Of(const btCollisionObject* object, int childIndex);

    Collider* collider;  // null once unregistered; the record lives until callbacks are over
    BulletScene* scene;
    uint64_t id;       // the collider's instance id: the stable order of pairs and results
    size_t index = 0;  // in the scene's list
    BulletBody* owner = nullptr;
    Placement placement = Placement::None;
    int childIndex = -1;  // in the owner's compound, after its last rebuild
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;

    // What the last sync saw.
    Collider::Shape local;
    Collider::WorldShape world;
    uint64_t seenVersion = ~0ull;
    int layer = 0;
    bool isTrigger = false;
    bool synced = false;
    bool reportedInvalid = false;
    bool moved = false;      // placed anew or moved since the last step
    bool poseDirty = false;  // a compound child whose pose must be re-read
    uint32_t queryStamp = 0;
};

}  // namespace engine
