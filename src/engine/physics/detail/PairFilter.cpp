/*
 * Decides which pairs go on to collision testing, in two stages. needBroadphaseCollision judges
 * whole objects: Describe reads each one, a lone collider or a body, into a Side, and the rules
 * compare the two. ChildPairAllowed then judges single colliders inside compounds by their layers.
 * Both stages read the matrix in rows_, which SetIgnore keeps symmetric.
 */
#include "engine/physics/detail/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/BulletCollider.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine {
namespace {

// What the filter needs to know of one object. known stays false for an object with neither tag,
// and a pair with such a side is refused.
struct Side {
    bool known = false;
    const BulletBody* body = nullptr;
    bool dynamic = false;
    bool trigger = false;
    uint32_t layers = 0;
    uint32_t collides = 0;
};

Side Describe(const btCollisionObject* o, const PairFilter& filter) {
    Side side;
    if (o->getUserIndex() == BulletCollider::kObjectTag) {
        auto* c = static_cast<const BulletCollider*>(o->getUserPointer());
        side.known = true;
        side.body = c->owner;
        side.dynamic = c->owner && c->owner->dynamic();
        side.trigger = c->isTrigger;
        // A layer becomes one bit, so it must lie in 0 to 31: layer 3 gives 8.
        side.layers = 1u << c->layer;
        side.collides = filter.Row(c->layer);
    } else if (o->getUserIndex() == BulletBody::kBodyTag) {
        auto* b = static_cast<const BulletBody*>(o->getUserPointer());
        side.known = true;
        side.body = b;
        side.dynamic = b->dynamic();
        side.layers = b->layerBits;
        side.collides = b->collideMask;
    }
    return side;
}

bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    auto* a = static_cast<const BulletCollider*>(shape0->getUserPointer());
    auto* b = static_cast<const BulletCollider*>(shape1->getUserPointer());
    if (!a || !b) return true;  // a query shape
    return a->scene->filter().LayersCollide(a->layer, b->layer);
}

}  // namespace

PairFilter::PairFilter() {
    // Every layer starts out colliding with every layer, itself included.
    for (uint32_t& row : rows_) row = ~0u;
}

void PairFilter::SetIgnore(int layer1, int layer2, bool ignore) {
    // Both rows change together, since the filter tests one direction only. Ignoring 2 and 5
    // clears bit 5 of row 2 and bit 2 of row 5.
    uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        rows_[layer1] &= ~bit2;
        rows_[layer2] &= ~bit1;
    } else {
        rows_[layer1] |= bit2;
        rows_[layer2] |= bit1;
    }
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Two static colliders (the track's boxes meeting each other as they move): settled
    // before anything else is looked at, as it is the most common pair by far, and from the
    // proxies alone (the objects are not read).
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterGroup & kFixedInPlace) != 0) return false;
    auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    Side a = Describe(o0, *this), b = Describe(o1, *this);
    if (!a.known || !b.known) return false;
    if (!a.body && !b.body) return false;
    if (a.body && a.body == b.body) return false;
    // A trigger needs no dynamic side: one on a kinematic body passes here against a static
    // collider, while two solid sides need a dynamic body.
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    return (a.layers & b.collides) != 0;
}

void PairFilter::InstallChildFilter() {
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

}  // namespace engine
