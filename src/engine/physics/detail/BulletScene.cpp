#include "engine/physics/detail/BulletScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/BulletCollider.h"
#include "engine/physics/detail/BulletVectors.h"

namespace engine {
namespace {

using Placement = BulletCollider::Placement;

// A ray asked to reach "infinitely" far stops here: Bullet needs a finite end point, and the
// track is far shorter.
constexpr float kMaxRayLength = 1e5f;
constexpr float kMinQueryRadius = 1e-4f;
constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e9f;
constexpr float kKinematicContactStiffness = 1000.0f;
constexpr float kKinematicContactDamping = 30.0f;
constexpr size_t kOverlapReserve = 32;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const Collider::WorldShape& w) {
    bool pose = Finite(w.position) && std::isfinite(w.rotation.w) &&
                Finite(glm::vec3(w.rotation.x, w.rotation.y, w.rotation.z));
    switch (w.kind) {
        case Collider::Shape::Kind::Box:
            return pose && Finite(w.halfExtents);
        case Collider::Shape::Kind::Sphere:
            return pose && std::isfinite(w.radius);
        case Collider::Shape::Kind::Capsule:
            return pose && std::isfinite(w.radius) && std::isfinite(w.halfLength) && w.axis >= 0 &&
                   w.axis <= 2;
    }
    return false;
}

btTransform PoseOf(const Transform& t) {
    glm::vec3 p = t.position();
    glm::quat q = t.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(p));
}

// The object that hears about a collider's contacts: its rigid body's object, else its own.
GameObject* TargetOf(const BulletCollider& c) {
    if (c.owner && c.owner->rigidbody) return c.owner->rigidbody->gameObject();
    return c.collider ? c.collider->gameObject() : nullptr;
}

// Calls every enabled component of an active object. Callbacks may add, disable or destroy
// anything, so the object and each component are held while they run.
template <class Call>
void CallComponents(GameObject* target, Call call) {
    if (!target || !target->activeInHierarchy()) return;
    std::shared_ptr<Object> keep = target->shared_from_this();
    const auto& list = target->components();
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<Component> component = list[i];
        if (component->isActiveAndEnabled()) call(*component);
    }
}

bool Accepts(const BulletCollider* c, int layerMask, bool hitTriggers) {
    return c && c->collider && c->placement != Placement::None &&
           ((static_cast<unsigned>(layerMask) >> c->layer) & 1u) && (hitTriggers || !c->isTrigger);
}

// A body's compound is looked into child by child when a hit is reported; a standalone
// collider can be turned away before Bullet tests it.
bool ObjectMayPass(const btBroadphaseProxy* proxy, int layerMask, bool hitTriggers) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == BulletBody::kBodyTag) return true;
    return Accepts(BulletCollider::Of(o, -1), layerMask, hitTriggers);
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(int mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayPass(proxy, layerMask, hitTriggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        BulletCollider* c = BulletCollider::Of(r.m_collisionObject, child);
        if (!Accepts(c, layerMask, hitTriggers)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = c;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    int layerMask;
    bool hitTriggers;
    BulletCollider* best = nullptr;
    btVector3 normal{0, 0, 0};
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& q, int mask, bool triggers, uint32_t s,
                    std::vector<Collider*>& out)
        : query(&q), layerMask(mask), hitTriggers(triggers), stamp(s), results(&out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayPass(proxy, layerMask, hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (point.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        // A compound child arrives with its own shape: the shape knows its collider.
        auto* c = static_cast<BulletCollider*>(other->getCollisionShape()->getUserPointer());
        if (!Accepts(c, layerMask, hitTriggers) || c->queryStamp == stamp) return 0;
        c->queryStamp = stamp;
        results->push_back(c->collider);
        return 0;
    }
    const btCollisionObject* query;
    int layerMask;
    bool hitTriggers;
    uint32_t stamp;
    std::vector<Collider*>* results;
};

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Bullet's default pools hold 4,096 contact manifolds and 4,096 pair algorithms, made and
// touched at start (3.6 MB); a run has a few dozen touching pairs at a time, and the pools only
// spare the heap until they are full. 256 of each is room for ten times that.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// --- life -----------------------------------------------------------------------------

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      queryShape_(std::make_unique<btSphereShape>(1.0f)),
      queryObject_(std::make_unique<btCollisionObject>()) {
    PairFilter::InstallChildFilter();
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Only objects that moved get their bounds refreshed: Sync() does it for what code moved.
    world_->setForceUpdateAllAabbs(false);
    // The track moves every frame: bounds fattened ahead of the motion (by twice an object's
    // half size) spare the broadphase a tree update for every collider at every step.
    broadphase_->setVelocityPrediction(2.0f);
    world_->setGravity(ToBt(gravity_));
    queryObject_->setCollisionShape(queryShape_.get());
    recordBlocks_.reserve(64);
    colliders_.reserve(1024);
    bodies_.reserve(16);
    deadColliders_.reserve(64);
    deadBodies_.reserve(8);
    spareColliders_.reserve(1024);
    collision_.contacts.reserve(16);
}

BulletScene::~BulletScene() {
    for (auto& slot : colliders_) {
        if (slot->collider) slot->collider->slot_ = nullptr;
        Unplace(*slot);
    }
    for (auto& body : bodies_) {
        if (body->rigidbody) body->rigidbody->slot_ = nullptr;
        RemoveBody(*body);
    }
    world_.reset();
    // Bodies before the colliders whose shapes their compounds list.
    deadBodies_.clear();
    bodies_.clear();
    FreeRecords();
}

void BulletScene::Register(Collider& collider) {
    if (collider.slot_) return;
    BulletCollider* slot = NewRecord(collider);
    slot->index = colliders_.size();
    collider.slot_ = slot;
    colliders_.push_back(slot);
}

void BulletScene::Unregister(Collider& collider) {
    BulletCollider* slot = collider.slot_;
    if (!slot) return;
    collider.slot_ = nullptr;
    Unplace(*slot);
    tracker_.Forget(slot);
    slot->collider = nullptr;
    slot->owner = nullptr;
    size_t i = slot->index;
    if (i + 1 != colliders_.size()) {
        colliders_[i] = colliders_.back();
        colliders_[i]->index = i;
    }
    colliders_.pop_back();
    deadColliders_.push_back(slot);
    ReleaseDead();
}

void BulletScene::Register(Rigidbody& rigidbody) {
    if (rigidbody.slot_) return;
    Transform* t = rigidbody.transform();
    auto record = std::make_unique<BulletBody>(rigidbody, *this, PoseOf(*t), 1.0f);
    BulletBody& body = *record;
    body.index = bodies_.size();
    rigidbody.slot_ = &body;
    bodies_.push_back(std::move(record));
    body.seenVersion = t->version();
    SyncBodySettings(body);
    body.SetVelocity(rigidbody.velocity_);
    body.SetAngularVelocity(rigidbody.angularVelocity_);
    AddBody(body);
    ownersDirty_ = true;
}

void BulletScene::Unregister(Rigidbody& rigidbody) {
    BulletBody* body = rigidbody.slot_;
    if (!body) return;
    rigidbody.velocity_ = body->Velocity();
    rigidbody.angularVelocity_ = body->AngularVelocity();
    rigidbody.slot_ = nullptr;
    // Its colliders become static (or join a body further up) at the next sync.
    for (auto& slot : colliders_)
        if (slot->owner == body) {
            Unplace(*slot);
            slot->owner = nullptr;
            slot->synced = false;
        }
    RemoveBody(*body);
    body->rigidbody = nullptr;
    body->children.clear();
    size_t i = body->index;
    std::unique_ptr<BulletBody> keep = std::move(bodies_[i]);
    if (i + 1 != bodies_.size()) {
        bodies_[i] = std::move(bodies_.back());
        bodies_[i]->index = i;
    }
    bodies_.pop_back();
    deadBodies_.push_back(std::move(keep));
    ownersDirty_ = true;
    ReleaseDead();
}

void BulletScene::Forget(Component& component) {
    if (auto* collider = dynamic_cast<Collider*>(&component))
        Unregister(*collider);
    else if (auto* rigidbody = dynamic_cast<Rigidbody*>(&component))
        Unregister(*rigidbody);
}

// A spare record, the one this collider had before when it is still there (its shape most
// likely fits again); a new one when there is none.
BulletCollider* BulletScene::NewRecord(Collider& collider) {
    if (spareColliders_.empty()) return MakeRecord(collider);
    const uint64_t id = collider.GetInstanceID();
    auto it = std::find_if(spareColliders_.begin(), spareColliders_.end(),
                           [id](const Spare& s) { return s.id == id; });
    if (it == spareColliders_.end()) it = spareColliders_.end() - 1;
    BulletCollider* slot = it->record;
    *it = spareColliders_.back();
    spareColliders_.pop_back();
    slot->Reuse(collider);
    return slot;
}

BulletCollider* BulletScene::MakeRecord(Collider& collider) {
    if (recordBlocks_.empty() || recordBlocks_.back().used == kRecordBlock)
        recordBlocks_.push_back({std::allocator<BulletCollider>().allocate(kRecordBlock), 0});
    RecordBlock& block = recordBlocks_.back();
    BulletCollider* slot = new (block.records + block.used) BulletCollider(collider, *this);
    ++block.used;
    return slot;
}

void BulletScene::FreeRecords() {
    for (RecordBlock& block : recordBlocks_) {
        std::destroy_n(block.records, block.used);
        std::allocator<BulletCollider>().deallocate(block.records, kRecordBlock);
    }
    recordBlocks_.clear();
    colliders_.clear();
    deadColliders_.clear();
    spareColliders_.clear();
}

void BulletScene::ReleaseDead() {
    // Contact events in flight point at these records.
    if (delivering_ > 0) return;
    for (BulletCollider* slot : deadColliders_) spareColliders_.push_back({slot->id, slot});
    deadColliders_.clear();
    deadBodies_.clear();
}

// --- placing in the Bullet world -------------------------------------------------------

void BulletScene::AddBody(BulletBody& body) {
    if (body.inWorld) return;
    world_->addRigidBody(body.body.get());
    body.inWorld = true;
    body.ApplyGravity(gravity_);
}

void BulletScene::RemoveBody(BulletBody& body) {
    if (!body.inWorld) return;
    world_->removeRigidBody(body.body.get());
    body.inWorld = false;
}

void BulletScene::Refresh(btCollisionObject& object) {
    if (object.getBroadphaseHandle()) world_->updateSingleAabb(&object);
}

// The track's colliders move every step by a translation only. Their broadphase box is then
// the learnt extent around the new origin, grown by the contact threshold: the very numbers
// updateSingleAabb would compute, in the same order, without asking the shape again.
[[gnu::always_inline]] inline void BulletScene::RefreshMoved(BulletCollider& slot) {
    btCollisionObject& o = *slot.object;
    btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!proxy) return;
    if (!slot.boundsExtentKnown && !LearnBoundsExtent(slot)) {
        Refresh(o);
        return;
    }
    const btVector3& origin = o.getWorldTransform().getOrigin();
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    btVector3 low = origin - slot.boundsExtent;
    btVector3 high = origin + slot.boundsExtent;
    low -= threshold;
    high += threshold;
    // Bullet turns away a moving object grown huge, with a warning: let it do so.
    if (!o.isStaticObject() && !((high - low).length2() < btScalar(1e12))) {
        Refresh(o);
        return;
    }
    broadphase_->setAabb(proxy, low, high, dispatcher_.get());
}

// The extent is what the shape gives about the origin for the object's rotation. It is used
// only if the shape's box at the object's own place is exactly that extent about it (true of
// boxes, spheres and capsules).
bool BulletScene::LearnBoundsExtent(BulletCollider& slot) {
    const btCollisionObject& o = *slot.object;
    const btTransform& pose = o.getWorldTransform();
    btVector3 low, high, extentLow, extent;
    o.getCollisionShape()->getAabb(btTransform(pose.getBasis(), btVector3(0, 0, 0)), extentLow, extent);
    o.getCollisionShape()->getAabb(pose, low, high);
    if (!(extentLow == -extent) || !(low == pose.getOrigin() - extent) ||
        !(high == pose.getOrigin() + extent))
        return false;
    slot.boundsExtent = extent;
    slot.boundsExtentKnown = true;
    return true;
}

void BulletScene::Place(BulletCollider& slot, uint8_t wanted) {
    slot.placement = static_cast<Placement>(wanted);
    slot.movedIn = stepNumber_;
    if (slot.placement == Placement::Compound) {
        slot.owner->children.push_back(&slot);
        slot.owner->compoundDirty = true;
        return;
    }
    if (slot.placement != Placement::Standalone) return;
    btCollisionObject& o = *slot.object;
    int flags = slot.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= slot.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    o.setWorldTransform(slot.Pose());
    slot.boundsExtentKnown = false;
    // Bullet's own groups for an object that is not a rigid body; the filter reads the mark.
    const int group = btBroadphaseProxy::StaticFilter | (slot.owner ? 0 : PairFilter::kFixedInPlace);
    world_->addCollisionObject(&o, group, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // A trigger riding on a body must be looked at every step; a static collider only when
    // something active comes near.
    o.forceActivationState(slot.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void BulletScene::WakeTouching(const BulletCollider& slot) {
    for (const auto& pair : tracker_.touching()) {
        if (pair.a != &slot && pair.b != &slot) continue;
        for (const BulletCollider* side : {pair.a, pair.b})
            if (side->owner && side->owner->IsSleeping()) side->owner->WakeUp();
    }
}

void BulletScene::Unplace(BulletCollider& slot) {
    // Bullet does not wake a sleeping body whose support goes away.
    if (slot.placement != Placement::None) WakeTouching(slot);
    if (slot.placement == Placement::Standalone) {
        world_->removeCollisionObject(slot.object);
    } else if (slot.placement == Placement::Compound && slot.owner) {
        BulletBody& body = *slot.owner;
        if (slot.shape) body.compound->removeChildShape(slot.shape);
        auto& list = body.children;
        list.erase(std::remove(list.begin(), list.end(), &slot), list.end());
        body.compoundDirty = true;
        // Manifolds may hold child indices that no longer mean the same child.
        if (body.inWorld)
            broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(),
                                                                        dispatcher_.get());
    }
    slot.placement = Placement::None;
    slot.childIndex = -1;
}

BulletBody* BulletScene::OwnerOf(const GameObject* object) const {
    for (const GameObject* g = object; g; g = g->parent())
        for (const auto& body : bodies_)
            if (body->rigidbody && body->rigidbody->gameObject() == g) return body.get();
    return nullptr;
}

btTransform BulletScene::ChildPose(const BulletBody& body, const BulletCollider& child) const {
    return body.body->getWorldTransform().inverseTimes(child.Pose());
}

// --- sync ----------------------------------------------------------------------------------

void BulletScene::Sync() {
    if (refilter_) RefilterAll();
    // Something was hung elsewhere: a collider may have another body to move with.
    if (GameObject::reparentCount() != seenReparents_) {
        seenReparents_ = GameObject::reparentCount();
        ownersDirty_ = true;
    }
    for (auto& body : bodies_) {
        SyncBodySettings(*body);
        SyncBodyPose(*body);
    }
    for (auto& slot : colliders_) SyncCollider(*slot);
    ownersDirty_ = false;
    for (auto& body : bodies_) SyncCompound(*body);
}

void BulletScene::RefilterAll() {
    refilter_ = false;
    for (auto& body : bodies_) body->compoundDirty = true;
    for (auto& slot : colliders_)
        if (slot->placement == Placement::Standalone) {
            Unplace(*slot);
            Place(*slot, static_cast<uint8_t>(Placement::Standalone));
        }
}

void BulletScene::SwitchKinematic(BulletBody& body, bool kinematic) {
    bool wasInWorld = body.inWorld;
    RemoveBody(body);
    btRigidBody& rb = *body.body;
    body.kinematic = kinematic;
    // Either way the body starts at rest: a kinematic body keeps no velocity.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    body.UpdateMassProperties();
    if (kinematic) {
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Code moves a kinematic body wherever it likes. With rigid contacts a body caught
        // between it and a wall is squeezed through the wall; soft contacts still push bodies
        // out of the way (and carry a body standing on it, sunk by about a hundredth) but give
        // way to the wall instead.
        rb.setContactStiffnessAndDamping(kKinematicContactStiffness, kKinematicContactDamping);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setCollisionFlags(rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                        btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING));
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    }
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    body.ApplyGravity(gravity_);
    if (wasInWorld) AddBody(body);
}

void BulletScene::SyncBodySettings(BulletBody& body) {
    Rigidbody& rb = *body.rigidbody;
    if (rb.isKinematic != body.kinematic) SwitchKinematic(body, rb.isKinematic);
    float mass = rb.mass;
    if (!std::isfinite(mass) || mass < kMinMass || mass > kMaxMass) {
        if (!body.reportedMass)
            Log::Error("Rigidbody on '" + rb.gameObject()->name + "': mass " + std::to_string(rb.mass) +
                       " is out of range; using " +
                       (std::isfinite(mass) && mass > 0 ? "the nearest limit" : "1"));
        body.reportedMass = true;
        mass = std::isfinite(mass) && mass > 0 ? std::clamp(mass, kMinMass, kMaxMass) : 1.0f;
    } else {
        body.reportedMass = false;
    }
    if (mass != body.mass) {
        body.mass = mass;
        body.UpdateMassProperties();
    }
    if (rb.useGravity != body.gravityOn) {
        body.gravityOn = rb.useGravity;
        body.ApplyGravity(gravity_);
        body.WakeUp();
    }
    if (rb.constraints != body.constraints) body.ApplyConstraints(rb.constraints);
}

void BulletScene::SyncBodyPose(BulletBody& body) {
    Transform* t = body.rigidbody->transform();
    uint64_t version = t->version();
    if (version == body.seenVersion) return;
    body.seenVersion = version;
    // A move by code is a teleport: no velocity is made up from the jump.
    btTransform pose = PoseOf(*t);
    btRigidBody& rb = *body.body;
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    body.WakeUp();
    body.moved = true;
    Refresh(rb);
}

// The common path below is kept in one piece (its parts always inlined, the full sync never):
// for each of the hundreds of track colliders a step, calls would cost as much as the work.
[[gnu::always_inline]] inline void BulletScene::SyncCollider(BulletCollider& slot) {
    if (slot.synced && !ownersDirty_ && SyncUnchangedOrMoved(slot)) return;
    SyncColliderFully(slot);
}

// The common case, read with as little as possible: the settings as the last sync saw them and
// the transform still, or moved without turning or scaling. False when the full sync must look
// (it then comes to the same end as if this had not run).
[[gnu::always_inline]] inline bool BulletScene::SyncUnchangedOrMoved(BulletCollider& slot) {
    const Collider& collider = *slot.collider;
    const GameObject& object = *slot.gameObject;
    if (object.layer != slot.layer || collider.isTrigger != slot.isTrigger || collider.IsMarkedForDestroy() ||
        object.IsMarkedForDestroy() || !ShapeStands(slot))
        return false;
    uint64_t version = 0, turn = 0;
    slot.transform->Versions(version, turn);
    if (version == slot.seenVersion) return true;
    return slot.placement != Placement::None && turn == slot.seenTurn && MoveOnly(slot, version);
}

// Whether the collider's fields still give the shape the last sync saw (one its localShape()
// made): read in place, without a virtual call, as the sync asks every collider at every step.
// The fields localShape() leaves at their defaults are not looked at.
[[gnu::always_inline]] inline bool BulletScene::ShapeStands(const BulletCollider& slot) {
    using Kind = Collider::Shape::Kind;
    const Collider& collider = *slot.collider;
    const Collider::Shape& shape = slot.local;
    if (shape.kind != collider.kind_) return false;
    switch (collider.kind_) {
        case Kind::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            return shape.center == box.center && shape.size == box.size;
        }
        case Kind::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(collider);
            return shape.center == sphere.center && shape.radius == sphere.radius;
        }
        case Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            return shape.center == capsule.center && shape.radius == capsule.radius &&
                   shape.height == capsule.height && shape.direction == capsule.direction;
        }
    }
    return false;
}

[[gnu::noinline]] void BulletScene::SyncColliderFully(BulletCollider& slot) {
    Collider& collider = *slot.collider;
    Transform* t = slot.transform;
    uint64_t version = 0, turn = 0;
    t->Versions(version, turn);
    Collider::Shape local = collider.localShape();
    GameObject* object = collider.gameObject();
    int layer = object->layer;
    if (!ValidLayer(layer)) {
        if (!slot.reportedInvalid)
            Log::Error("Collider on '" + object->name + "': layer " + std::to_string(layer) +
                       " is not 0..31; it collides as layer 0");
        slot.reportedInvalid = true;
        layer = 0;
    }
    bool trigger = collider.isTrigger;
    bool dying = collider.IsMarkedForDestroy() || object->IsMarkedForDestroy();
    bool same = slot.synced && !ownersDirty_ && local == slot.local && layer == slot.layer &&
                trigger == slot.isTrigger && !dying;
    if (same && version == slot.seenVersion) return;
    if (same && slot.placement != Placement::None && turn == slot.seenTurn && MoveOnly(slot, version)) return;
    bool changed = !slot.synced || ownersDirty_ || version != slot.seenVersion || !(local == slot.local) ||
                   layer != slot.layer || trigger != slot.isTrigger ||
                   (dying && slot.placement != Placement::None);
    if (!changed) return;
    slot.synced = true;
    slot.seenVersion = version;
    slot.local = local;

    Collider::WorldShape shape = collider.worldShape();
    slot.seenTurn = turn;
    bool valid = !dying && Finite(shape);
    if (!valid && !dying && !slot.reportedInvalid) {
        Log::Error("Collider on '" + object->name +
                   "': its shape is not finite (or the capsule axis is not 0..2); "
                   "it takes no part until fixed");
        slot.reportedInvalid = true;
    }
    BulletBody* owner = valid ? OwnerOf(object) : nullptr;
    Placement wanted = !valid                ? Placement::None
                       : (owner && !trigger) ? Placement::Compound
                                             : Placement::Standalone;
    bool rebuild = valid && slot.NeedsRebuild(shape);
    bool replace = rebuild || wanted != slot.placement || owner != slot.owner || layer != slot.layer ||
                   trigger != slot.isTrigger;
    if (replace) Unplace(slot);
    if (wanted == Placement::None) tracker_.Forget(&slot);  // out of play, like a disabled collider
    slot.owner = owner;
    slot.layer = layer;
    slot.isTrigger = trigger;
    if (rebuild) slot.Rebuild(shape);
    slot.world = shape;
    if (replace) {
        Place(slot, static_cast<uint8_t>(wanted));
    } else if (slot.placement == Placement::Standalone) {
        slot.object->setWorldTransform(slot.Pose());
        slot.boundsExtentKnown = false;
        Refresh(*slot.object);
        slot.movedIn = stepNumber_;
    } else if (slot.placement == Placement::Compound) {
        slot.poseDirty = true;
    }
}

// A placed collider whose transform moved without turning or scaling (the track, every step):
// its rotation and extents stand, only the position is new. False when it is more than that.
[[gnu::always_inline]] inline bool BulletScene::MoveOnly(BulletCollider& slot, uint64_t version) {
    const glm::vec3& center = slot.local.center;
    const Transform& t = *slot.transform;
    const glm::vec3 position = center != glm::vec3(0.0f)   ? t.TransformPoint(center)
                               : slot.gameObject->parent() ? t.position()
                                                           : t.localPosition();
    if (!Finite(position)) return false;
    slot.seenVersion = version;
    slot.world.position = position;
    if (slot.placement == Placement::Standalone) {
        slot.object->getWorldTransform().setOrigin(ToBt(position));
        RefreshMoved(slot);
        slot.movedIn = stepNumber_;
    } else {
        slot.poseDirty = true;
    }
    return true;
}

void BulletScene::SyncCompound(BulletBody& body) {
    if (body.compoundDirty) {
        RebuildCompound(body);
        return;
    }
    bool changed = false;
    for (BulletCollider* child : body.children) {
        if (!child->poseDirty) continue;
        child->poseDirty = false;
        body.compound->updateChildTransform(child->childIndex, ChildPose(body, *child), false);
        changed = true;
    }
    if (!changed) return;
    body.compound->recalculateLocalAabb();
    Refresh(*body.body);
}

void BulletScene::RebuildCompound(BulletBody& body) {
    btCompoundShape& compound = *body.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    auto& children = body.children;
    std::sort(children.begin(), children.end(),
              [](const BulletCollider* a, const BulletCollider* b) { return a->id < b->id; });
    uint32_t layers = 0, collides = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        BulletCollider& child = *children[i];
        compound.addChildShape(ChildPose(body, child), child.shape);
        child.childIndex = static_cast<int>(i);
        child.poseDirty = false;
        layers |= 1u << child.layer;
        collides |= filter_.Row(child.layer);
    }
    body.compoundDirty = false;
    body.UpdateMassProperties();
    bool refilter = layers != body.layerBits || collides != body.collideMask;
    body.layerBits = layers;
    body.collideMask = collides;
    if (!body.inWorld) return;
    // Its manifolds are rebuilt only by a step that looks at the body: a sleeping one would
    // lose its contacts.
    body.WakeUp();
    if (refilter) {
        // The pair filter only runs when a pair first appears: make every pair appear again.
        RemoveBody(body);
        AddBody(body);
    } else {
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(),
                                                                    dispatcher_.get());
        Refresh(*body.body);
    }
}

// --- the step ----------------------------------------------------------------------------------

void BulletScene::Step(float dt) {
    Sync();
    for (auto& body : bodies_) {
        ApplyPendingForces(*body);
        body->stepVelocity = body->Velocity();
    }
    WakeTouchedByMoved();
    world_->stepSimulation(dt, 0, dt);
    for (auto& body : bodies_) {
        WriteBack(*body);
        body->moved = false;
    }
    ++stepNumber_;  // what moved for this step no longer counts as moved
    tracker_.Collect(*dispatcher_);
    Deliver();
}

void BulletScene::ApplyPendingForces(BulletBody& body) {
    Rigidbody& rb = *body.rigidbody;
    glm::vec3 velocityChange = rb.pendingVelocityChange_;
    glm::vec3 force = rb.pendingForce_;
    rb.pendingVelocityChange_ = glm::vec3(0.0f);
    rb.pendingForce_ = glm::vec3(0.0f);
    if (body.kinematic || (velocityChange == glm::vec3(0.0f) && force == glm::vec3(0.0f))) return;
    btRigidBody& b = *body.body;
    b.setLinearVelocity(b.getLinearVelocity() + ToBt(velocityChange) * b.getLinearFactor());
    b.applyCentralForce(ToBt(force));
    b.activate(true);
}

// Bullet does not wake a sleeping body when what it rests on is moved by code.
void BulletScene::WakeTouchedByMoved() {
    auto moved = [this](const BulletCollider& c) {
        return c.movedIn == stepNumber_ || (c.owner && c.owner->moved);
    };
    auto wake = [](const BulletCollider& c) {
        if (c.owner && c.owner->IsSleeping()) c.owner->WakeUp();
    };
    for (const auto& pair : tracker_.touching()) {
        if (!pair.a->collider || !pair.b->collider) continue;
        if (moved(*pair.a)) wake(*pair.b);
        if (moved(*pair.b)) wake(*pair.a);
    }
}

void BulletScene::WriteBack(BulletBody& body) {
    if (body.kinematic) return;
    const btTransform& pose = body.body->getWorldTransform();
    if (pose == body.written) return;
    body.written = pose;
    Transform* t = body.rigidbody->transform();
    t->SetPosition(ToGlm(pose.getOrigin()));
    if (!HasConstraint(body.constraints, RigidbodyConstraints::FreezeRotation)) {
        btQuaternion q = pose.getRotation();
        t->SetRotation(glm::quat(q.w(), q.x(), q.y(), q.z()));
    }
    body.seenVersion = t->version();
}

// --- callbacks ------------------------------------------------------------------------------------

void BulletScene::Deliver() {
    ++delivering_;
    for (const auto& pair : tracker_.exits()) DeliverPair(pair, false);
    for (const auto& pair : tracker_.enters()) DeliverPair(pair, true);
    --delivering_;
    ReleaseDead();
}

void BulletScene::DeliverPair(const ContactTracker::Pair& pair, bool enter) {
    BulletCollider& a = *pair.a;
    BulletCollider& b = *pair.b;
    if (pair.trigger) {
        if (a.collider && b.collider) SendTrigger(a, b, enter);
        if (a.collider && b.collider) SendTrigger(b, a, enter);
    } else {
        if (a.collider && b.collider) SendCollision(a, b, pair, enter);
        if (a.collider && b.collider) SendCollision(b, a, pair, enter);
    }
}

void BulletScene::SendTrigger(BulletCollider& self, BulletCollider& other, bool enter) {
    std::shared_ptr<Object> keepOther = other.collider->shared_from_this();
    Collider& otherCollider = *other.collider;
    CallComponents(TargetOf(self), [&](Component& c) {
        if (enter)
            c.OnTriggerEnter(otherCollider);
        else
            c.OnTriggerExit(otherCollider);
    });
}

void BulletScene::SendCollision(BulletCollider& self, BulletCollider& other, const ContactTracker::Pair& pair,
                                bool enter) {
    std::shared_ptr<Object> keepOther = other.collider->shared_from_this();
    Collision& c = collision_;
    c.collider = other.collider;
    c.rigidbody = other.owner ? other.owner->rigidbody : nullptr;
    c.gameObject = c.rigidbody ? c.rigidbody->gameObject() : other.collider->gameObject();
    glm::vec3 selfVelocity = self.owner ? self.owner->stepVelocity : glm::vec3(0.0f);
    glm::vec3 otherVelocity = other.owner ? other.owner->stepVelocity : glm::vec3(0.0f);
    c.relativeVelocity = otherVelocity - selfVelocity;
    c.contacts.clear();
    if (enter) {
        bool selfIsA = &self == pair.a;
        const auto& points = tracker_.points();
        for (uint32_t k = 0; k < pair.count; ++k) {
            const ContactTracker::Point& p = points[pair.first + k];
            ContactPoint contact;
            contact.point = selfIsA ? p.onB : p.onA;
            contact.normal = selfIsA ? p.normalOnB : -p.normalOnB;
            contact.separation = p.distance;
            contact.thisCollider = self.collider;
            contact.otherCollider = other.collider;
            c.contacts.push_back(contact);
        }
    }
    CallComponents(TargetOf(self), [&](Component& component) {
        if (enter)
            component.OnCollisionEnter(c);
        else
            component.OnCollisionExit(c);
    });
}

// --- queries -------------------------------------------------------------------------------------

bool BulletScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          int layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Error("Physics::Raycast: origin, direction and distance must be numbers");
        return false;
    }
    float length = glm::length(direction);
    if (length <= 1e-12f || !(maxDistance > 0.0f)) return false;
    float reach = std::min(maxDistance, kMaxRayLength);
    Sync();
    glm::vec3 unit = direction / length;
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * reach);
    bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                           ? queriesHitTriggers_
                           : triggers == QueryTriggerInteraction::Collide;
    RayCallback callback(layerMask, hitTriggers);
    world_->rayTest(from, to, callback);
    if (!callback.best) return false;
    hit.distance = callback.m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    glm::vec3 normal = ToGlm(callback.normal);
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -unit;
    hit.collider = callback.best->collider;
    hit.gameObject = hit.collider->gameObject();
    hit.rigidbody = callback.best->owner ? callback.best->owner->rigidbody : nullptr;
    return true;
}

int BulletScene::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                               QueryTriggerInteraction triggers, std::vector<Collider*>& results) {
    results.clear();
    // A fresh list gets one allocation rather than one per doubling as it fills; a list the
    // caller sized is left as it is.
    if (results.capacity() == 0) results.reserve(kOverlapReserve);
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics::OverlapSphere: the centre must be a point and the radius a number not below 0");
        return 0;
    }
    Sync();
    queryShape_->setUnscaledRadius(std::max(radius, kMinQueryRadius));
    queryObject_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    if (++queryStamp_ == 0) ++queryStamp_;
    bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                           ? queriesHitTriggers_
                           : triggers == QueryTriggerInteraction::Collide;
    OverlapCallback callback(*queryObject_, layerMask, hitTriggers, queryStamp_, results);
    world_->contactTest(queryObject_.get(), callback);
    std::sort(results.begin(), results.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return static_cast<int>(results.size());
}

// --- settings ------------------------------------------------------------------------------------

void BulletScene::SetGravity(const glm::vec3& value) {
    if (!Finite(value)) {
        Log::Error("Physics::SetGravity: gravity must be a finite vector");
        return;
    }
    gravity_ = value;
    world_->setGravity(ToBt(value));
    for (auto& body : bodies_) body->ApplyGravity(gravity_);
}

void BulletScene::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("Physics::IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(layer1) +
                   ", " + std::to_string(layer2) + ")");
        return;
    }
    if (filter_.LayersCollide(layer1, layer2) == !ignore) return;
    filter_.SetIgnore(layer1, layer2, ignore);
    refilter_ = true;
}

bool BulletScene::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("Physics::GetIgnoreLayerCollision: layers must be 0..31");
        return false;
    }
    return !filter_.LayersCollide(layer1, layer2);
}

}  // namespace engine
