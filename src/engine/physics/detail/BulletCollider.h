#pragma once
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

class BulletBody;
class BulletScene;
class GameObject;
class Transform;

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
    // A shape for these dimensions, made in the old one's place; the old one must no longer be in
    // use (unplace first).
    void Rebuild(const Collider::WorldShape& shape);
    btTransform Pose() const;

    // The collider reached through a Bullet object (and the compound child index for a body).
    static BulletCollider* Of(const btCollisionObject* object, int childIndex);

    Collider* collider;      // null once unregistered; the record lives until callbacks are over
    Transform* transform;    // the collider's, kept at hand for the sync of every step
    GameObject* gameObject;  // the collider's, likewise
    BulletScene* scene;
    uint64_t id;       // the collider's instance id: the stable order of pairs and results
    size_t index = 0;  // in the scene's list
    BulletBody* owner = nullptr;
    Placement placement = Placement::None;
    int childIndex = -1;  // in the owner's compound, after its last rebuild
    // The shape and the standalone collision object live in the record itself, so a new record
    // asks for no memory beyond its share of the scene's block.
    btCollisionShape* shape = nullptr;  // in shapeStorage_, once made
    btCollisionObject* object;          // &objectStorage_

    // What the last sync saw.
    Collider::Shape local;
    Collider::WorldShape world;
    uint64_t seenTurn = ~0ull;  // the transform's turnVersion() when `world` was made
    uint64_t seenVersion = ~0ull;
    int layer = 0;
    bool isTrigger = false;
    bool synced = false;
    bool reportedInvalid = false;
    uint32_t movedIn = 0;    // the scene's step it was last placed anew or moved for
    bool poseDirty = false;  // a compound child whose pose must be re-read
    uint32_t queryStamp = 0;
    // Half the size of the object's broadphase box for its present rotation and shape, once
    // learnt: a move that only translates the object shifts that box by as much. Forgotten
    // whenever the rotation or the shape may have changed.
    btVector3 boundsExtent{0, 0, 0};
    bool boundsExtentKnown = false;

  private:
    static constexpr size_t kShapeBytes =
        std::max({sizeof(btBoxShape), sizeof(btSphereShape), sizeof(btCapsuleShape), sizeof(btCapsuleShapeX),
                  sizeof(btCapsuleShapeZ)});
    btCollisionObject objectStorage_;
    alignas(16) unsigned char shapeStorage_[kShapeBytes];
};

}  // namespace engine
