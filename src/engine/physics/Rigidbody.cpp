/*
 * Holds a body's settings and velocities and passes calls to its Bullet record while it is
 * registered. slot_ decides the route: with a record, velocities are read from Bullet, without one
 * from the stored copies. Forces do not go to Bullet at once; they gather in two sums that the
 * scene takes and clears at its next step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/BulletScene.h"

namespace engine {
namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// True means the value was logged and must be dropped. One NaN let into the solver could spread to
// the bodies it touches.
bool Refuse(const glm::vec3& v, const char* what, const Component& self) {
    if (Finite(v)) return false;
    Log::Error(std::string("Rigidbody on '") + (self.gameObject() ? self.gameObject()->name : "") +
               "': " + what + " must be finite; ignored");
    return true;
}

}  // namespace

// Reads through the getters, so a registered source gives its live Bullet velocities and a
// kinematic one gives zero. Forces still pending on the source are not copied.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      interpolation(other.interpolation),
      mass(other.mass),
      constraints(other.constraints),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    if (slot_) slot_->scene->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Get()) physics->scene().Register(*this);
}

// Unregistering copies the velocities back from Bullet, so a body enabled again goes on with them.
void Rigidbody::OnDisable() {
    if (slot_) slot_->scene->Unregister(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (isKinematic) return glm::vec3(0.0f);
    return slot_ ? slot_->Velocity() : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    // The finite check comes first, so a bad value is logged even on a kinematic body.
    if (Refuse(value, "velocity", *this) || isKinematic) return;
    velocity_ = value;
    if (slot_) slot_->SetVelocity(value);
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (isKinematic) return glm::vec3(0.0f);
    return slot_ ? slot_->AngularVelocity() : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (Refuse(value, "angular velocity", *this) || isKinematic) return;
    angularVelocity_ = value;
    if (slot_) slot_->SetAngularVelocity(value);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (Refuse(force, "force", *this) || isKinematic) return;
    // Keeps the divisor for impulses above zero. With mass 2, an impulse of 10 adds a velocity
    // change of 5, and an acceleration of 10 adds a force of 20.
    float m = std::max(std::isfinite(mass) ? mass : 1.0f, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * m;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / m;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::Sleep() {
    if (slot_) slot_->Sleep();
}

void Rigidbody::WakeUp() {
    if (slot_) slot_->WakeUp();
}

bool Rigidbody::IsSleeping() const {
    return slot_ && slot_->IsSleeping();
}

}  // namespace engine
