#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class BulletBody;
class BulletScene;

enum class ForceMode : uint8_t {
    Force,          // mass × length / s², spread over the next step
    Acceleration,   // length / s², spread over the next step, whatever the mass
    Impulse,        // mass × length / s, at once
    VelocityChange  // length / s, at once, whatever the mass
};

// Accepted so scenes can ask for it; bodies are drawn where the last step put them.
enum class RigidbodyInterpolation : uint8_t { None, Interpolate, Extrapolate };

// Axes physics may not move or turn the body along (code can still move its transform).
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// A body moved by physics: gravity, contacts, forces. Its shape is made of the colliders on its
// object and below it. After each physics step the body's place is written to its transform;
// moving the transform by code puts the body there at the next step (a teleport: its velocity
// stays as it was). The settings below take effect at the next step.
// A kinematic body is moved only by code: gravity, forces and velocities do not act on it, it
// reports contacts only with triggers and with non-kinematic bodies, and it keeps no velocity
// (switching back to physics starts it at rest).
class Rigidbody final : public Component {
  public:
    Rigidbody() = default;
    // A copy (Instantiate) takes the settings and velocities, not the registration.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    float mass = 1.0f;  // must be positive
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const glm::vec3& value);

    // Applied at the next step; wakes the body. Ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // A sleeping body stands still and costs nothing until something wakes it (a force, a new
    // velocity, a move by code, a touching body that moves).
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class BulletScene;
    BulletBody* slot_ = nullptr;
    // Kept while the body is not in the physics world, handed over when it joins.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    // Waiting for the next step.
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingVelocityChange_{0.0f};
};

}  // namespace engine
