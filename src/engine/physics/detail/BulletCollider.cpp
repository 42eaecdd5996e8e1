/*
 * Builds the Bullet shape and collision object of one collider inside the record's own storage.
 * When NeedsRebuild() finds new dimensions, the scene takes the collider out of the Bullet world,
 * calls Rebuild() and then stores those dimensions in world. Reuse() hands a retired record to
 * another collider with its shape still in place. Of() goes the other way, from a Bullet object
 * back to the record.
 */
#include "engine/physics/detail/BulletCollider.h"

#include <algorithm>
#include <new>

#include "engine/core/Component.h"
#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/BulletVectors.h"

namespace engine {
namespace {

// Bullet keeps a margin inside boxes; a thin box needs a thinner one or its inner box turns
// inside out.
constexpr float kDefaultMargin = 0.04f;
constexpr float kMinimumExtent = 1e-4f;

// Makes the shape in `storage`, which is room enough for any of them.
btCollisionShape* MakeShape(const Collider::WorldShape& w, void* storage) {
    using Kind = Collider::Shape::Kind;
    switch (w.kind) {
        case Kind::Box: {
            glm::vec3 half = glm::max(w.halfExtents, glm::vec3(kMinimumExtent));
            // Half extents of (1, 0.02, 1) give min(0.04, 0.01), a margin of 0.01.
            float margin = std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z}));
            btBoxShape* box = new (storage) btBoxShape(ToBt(half));
            // Bullet takes the margin out of the inner box, so the outer size stays as asked.
            box->setMargin(margin);
            return box;
        }
        case Kind::Sphere: {
            const float radius = std::max(w.radius, kMinimumExtent);
            return new (storage) btSphereShape(radius);
        }
        case Kind::Capsule: {
            float radius = std::max(w.radius, kMinimumExtent);
            // Bullet's capsule length leaves out the round caps: radius 0.5 and half length 0.5
            // give length 1 and a total height of 2.
            float length = std::max(w.halfLength * 2.0f, 0.0f);
            if (w.axis == 0) return new (storage) btCapsuleShapeX(radius, length);
            if (w.axis == 2) return new (storage) btCapsuleShapeZ(radius, length);
            // Bullet's plain capsule stands along Y, which is axis 1.
            return new (storage) btCapsuleShape(radius, length);
        }
    }
    return nullptr;
}

}  // namespace

BulletCollider::BulletCollider(Collider& c, BulletScene& s)
    : collider(&c),
      transform(c.transform()),
      gameObject(c.gameObject()),
      scene(&s),
      id(c.GetInstanceID()),
      object(&objectStorage_) {
    object->setUserIndex(kObjectTag);
    object->setUserPointer(this);
}

BulletCollider::~BulletCollider() {
    // The shape was made by placement new, so only its destructor is called; delete would try to
    // free memory inside the record.
    if (shape) shape->~btCollisionShape();
}

// The resets leave out world on purpose: NeedsRebuild() compares against it, and clearing it would
// force a rebuild for a collider of the same size.
void BulletCollider::Reuse(Collider& c) {
    collider = &c;
    transform = c.transform();
    gameObject = c.gameObject();
    id = c.GetInstanceID();
    index = 0;
    owner = nullptr;
    placement = Placement::None;
    childIndex = -1;
    local = Collider::Shape{};
    seenTurn = ~0ull;
    seenVersion = ~0ull;
    layer = 0;
    isTrigger = false;
    // Sends the next sync down its full path, which reads the shape, layer and versions afresh.
    synced = false;
    reportedInvalid = false;
    movedIn = 0;
    poseDirty = false;
    queryStamp = 0;
    boundsExtentKnown = false;
    // Rebuilt in its own storage: no Bullet state of the previous collider (activation, island,
    // timers) carries over, and no memory is asked for.
    btCollisionObject* o = object;
    o->~btCollisionObject();
    new (o) btCollisionObject();
    o->setUserIndex(kObjectTag);
    o->setUserPointer(this);
    // The new object has no shape yet, and Rebuild() will not run to attach one if the size still
    // fits.
    if (shape) o->setCollisionShape(shape);
}

bool BulletCollider::NeedsRebuild(const Collider::WorldShape& w) const {
    if (!shape || w.kind != world.kind) return true;
    switch (w.kind) {
        case Collider::Shape::Kind::Box:
            // Compared exactly, so the slightest change of scale calls for a new shape. Position
            // and rotation are left out, as Pose() carries those.
            return w.halfExtents != world.halfExtents;
        case Collider::Shape::Kind::Sphere:
            return w.radius != world.radius;
        case Collider::Shape::Kind::Capsule:
            return w.radius != world.radius || w.halfLength != world.halfLength || w.axis != world.axis;
    }
    return true;
}

void BulletCollider::Rebuild(const Collider::WorldShape& w) {
    // Nothing of the old shape's state is left, and pooled colliders coming back at another size
    // ask for no memory.
    if (shape) shape->~btCollisionShape();
    shape = MakeShape(w, shapeStorage_);
    boundsExtentKnown = false;
    // Compound children and overlap hits are traced back to their collider through this pointer.
    shape->setUserPointer(this);
    object->setCollisionShape(shape);
}

btTransform BulletCollider::Pose() const {
    const glm::quat& q = world.rotation;
    // Bullet's constructor takes w last, while glm's takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(world.position));
}

// A standalone object points straight to its record and childIndex is not looked at. A body is
// resolved through the child shape at that index, so -1 gives null there. Objects with neither
// tag, such as the scene's query sphere, also give null.
BulletCollider* BulletCollider::Of(const btCollisionObject* o, int childIndex) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kObjectTag) return static_cast<BulletCollider*>(o->getUserPointer());
    if (o->getUserIndex() != BulletBody::kBodyTag) return nullptr;
    const btCollisionShape* s = o->getCollisionShape();
    if (!s || !s->isCompound()) return nullptr;
    auto* compound = static_cast<const btCompoundShape*>(s);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<BulletCollider*>(compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace engine
