/*
 * Wraps one btRigidBody and its compound shape and puts a Rigidbody's settings into Bullet's
 * terms. The constructor starts with an empty compound; the scene later fills it, switches the
 * kinematic flag and has mass, constraints and gravity applied again when they change. While
 * kinematic, the body reports zero velocity, ignores velocity, sleep and wake calls, and has mass
 * 0.
 */
#include "engine/physics/detail/BulletBody.h"

#include "engine/physics/detail/BulletVectors.h"

namespace engine {
namespace {

// Bullet's defaults (0.8, 1.0) put slow bodies to sleep while they still visibly move.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

}  // namespace

BulletBody::BulletBody(Rigidbody& rb, BulletScene& s, const btTransform& pose, float m)
    : rigidbody(&rb),
      scene(&s),
      id(rb.GetInstanceID()),
      compound(std::make_unique<btCompoundShape>()),
      mass(m) {
    // No motion state is given, so poses are exchanged through the body's world transform. The
    // inertia here is a start value that UpdateMassProperties() replaces below.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), btVector3(1, 1, 1));
    info.m_startWorldTransform = pose;
    body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(kBodyTag);
    // Bullet keeps this address, so the record must stay where it was made.
    body->setUserPointer(this);
    body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Gravity is set per body by the scene, so sleeping bodies follow a change too.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The scene writes a pose back only when it differs from this one, so a body that has not
    // moved leaves its transform alone.
    written = pose;
    UpdateMassProperties();
}

// The body is declared after the compound it points to and so goes first. The scene must have
// taken it out of the Bullet world before this.
BulletBody::~BulletBody() = default;

glm::vec3 BulletBody::Velocity() const {
    return kinematic ? glm::vec3(0.0f) : ToGlm(body->getLinearVelocity());
}

void BulletBody::SetVelocity(const glm::vec3& value) {
    if (kinematic) return;
    // The factor is 0 on frozen axes: with Y frozen, (3, 4, 5) becomes (3, 0, 5).
    body->setLinearVelocity(ToBt(value) * body->getLinearFactor());
    // Setting a velocity does not wake a sleeping Bullet body, which would otherwise stay put.
    body->activate(true);
}

glm::vec3 BulletBody::AngularVelocity() const {
    return kinematic ? glm::vec3(0.0f) : ToGlm(body->getAngularVelocity());
}

void BulletBody::SetAngularVelocity(const glm::vec3& value) {
    if (kinematic) return;
    body->setAngularVelocity(ToBt(value) * body->getAngularFactor());
    body->activate(true);
}

void BulletBody::Sleep() {
    if (kinematic) return;
    // Cleared before the state changes, or the old motion would resume on waking.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void BulletBody::WakeUp() {
    if (!kinematic) body->activate(true);
}

bool BulletBody::IsSleeping() const {
    return !kinematic && body->getActivationState() == ISLAND_SLEEPING;
}

void BulletBody::UpdateMassProperties() {
    if (kinematic) {
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // An empty compound has no real bounds to work an inertia out from, so it is not asked.
        if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
        // A body with no solid collider still needs to turn under a torque.
        if (inertia.isZero()) inertia.setValue(mass, mass, mass);
        body->setMassProps(mass, inertia);
    }
    // Bullet caches the inverse inertia in world axes; this brings the cache in line with the new
    // values.
    body->updateInertiaTensor();
}

void BulletBody::ApplyConstraints(RigidbodyConstraints value) {
    constraints = value;
    using C = RigidbodyConstraints;
    auto free = [&](C flag) { return HasConstraint(value, flag) ? 0.0f : 1.0f; };
    body->setLinearFactor(
        btVector3(free(C::FreezePositionX), free(C::FreezePositionY), free(C::FreezePositionZ)));
    body->setAngularFactor(
        btVector3(free(C::FreezeRotationX), free(C::FreezeRotationY), free(C::FreezeRotationZ)));
    // A frozen axis must also stop what already moves along it.
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
}

void BulletBody::ApplyGravity(const glm::vec3& worldGravity) {
    // Bullet takes an acceleration here, not a force, so the mass plays no part.
    body->setGravity(gravityOn && !kinematic ? ToBt(worldGravity) : btVector3(0, 0, 0));
}

}  // namespace engine
