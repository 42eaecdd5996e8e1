/*
 * Stores local position, rotation and scale and works out world values by walking up the parents,
 * which are reached through the game objects. World setters convert to local values and end in the
 * local setters, which stamp the transform from one shared counter. The highest stamp along the
 * chain is the version, which decides whether the cached world matrix still holds. Children are
 * not told of a change; they find it by comparing versions at the next read.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

uint64_t changeCounter = 0;

// Euler angles in degrees, applied Z first, then X, then Y (yaw is outermost).
glm::quat FromEuler(const glm::vec3& deg) {
    glm::vec3 r = glm::radians(deg);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Brings an angle into [0, 360): -90 becomes 270. Results within 0.0005 below a full turn become
// 0, so rounding noise such as -0.0001 does not read as 359.9999.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
}

// Reverses FromEuler. Pitch comes from asin and so lies within 90 degrees of level: a pitch of 100
// alone reads back as 80 with yaw and roll at 180, the same rotation in other numbers.
glm::vec3 ToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    float sx = glm::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // At a pitch of 90 degrees up or down, yaw and roll turn about the same axis and only
        // their combination is known. Roll is set to 0 and yaw takes it all: pitch 90, yaw 30,
        // roll 10 reads back as about 90, 20, 0.
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkTurned();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkTurned();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

// Translation * rotation * scale, written out: the same numbers as the three matrices
// multiplied, without the multiplications.
glm::mat4 Transform::LocalMatrix() const {
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    return glm::mat4(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                     glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
}

// Kept until this transform or one above it changes: the children of a moved object (a track
// segment's colliders and meshes) read their parent's matrix once a step, not once each.
glm::mat4 Transform::localToWorldMatrix() const {
    const uint64_t v = version();
    if (world_.version == v) return world_.matrix;
    Transform* p = parent();
    world_.matrix = p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
    world_.version = v;
    return world_.matrix;
}

glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}

// Multiplies the scales axis by axis and leaves rotations out, so a turned child under an unevenly
// scaled parent gets an approximation.
glm::vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

// With an unrotated parent at x = 10 scaled by 2, world x = 14 is stored as local x = 2. The
// scales above must be non-zero, as the parent's matrix is inverted.
void Transform::SetPosition(const glm::vec3& p) {
    Transform* parentT = parent();
    SetLocalPosition(parentT ? parentT->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (gameObject())
        gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (!gameObject() || index < 0 || index >= childCount()) return nullptr;
    return gameObject()->children()[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject() ? gameObject()->FindChild(path) : nullptr;
    return found ? found->transform() : nullptr;
}

// The maximum works because the counter is shared: with own stamp 5 and parent stamp 3, the
// parent's next change gets a number above 5, say 9, and the result rises to 9. With separate
// counters the parent could go from 3 to 4 unnoticed.
uint64_t Transform::version() const {
    uint64_t v = ownVersion_;
    for (Transform* p = parent(); p; p = p->parent()) v = std::max(v, p->ownVersion_);
    return v;
}

uint64_t Transform::turnVersion() const {
    uint64_t v = ownTurnVersion_;
    for (Transform* p = parent(); p; p = p->parent()) v = std::max(v, p->ownTurnVersion_);
    return v;
}

void Transform::Versions(uint64_t& changed, uint64_t& turned) const {
    changed = ownVersion_;
    turned = ownTurnVersion_;
    for (Transform* p = parent(); p; p = p->parent()) {
        changed = std::max(changed, p->ownVersion_);
        turned = std::max(turned, p->ownTurnVersion_);
    }
}

void Transform::MarkChanged() {
    ownVersion_ = ++changeCounter;
}

// Both stamps get the same number; a plain move raises only ownVersion_ and leaves turnVersion
// where it was.
void Transform::MarkTurned() {
    ownVersion_ = ownTurnVersion_ = ++changeCounter;
}

}  // namespace engine
