#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Placement of a game object relative to its parent. Every game object has exactly one.
// World values are derived from the parent chain on request.
class Transform final : public Component {
  public:
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;  // degrees
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& s);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;  // degrees
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);
    void Translate(const glm::vec3& delta) { SetLocalPosition(localPosition_ + delta); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    Transform* parent() const;
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;

    // Bumped on every change of this transform or one above it, so caches (colliders,
    // renderers) can tell whether they must re-read the world matrix.
    uint64_t version() const;
    // The same for changes of rotation or scale alone (here or above): while it stays, the world
    // matrix changes by its translation only.
    uint64_t turnVersion() const;
    // Both in one walk up the chain.
    void Versions(uint64_t& changed, uint64_t& turned) const;

  private:
    // The world matrix as of a version; a copy of a transform starts without one.
    struct WorldCache {
        glm::mat4 matrix{1.0f};
        uint64_t version = ~0ull;
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            version = ~0ull;
            return *this;
        }
    };

    void MarkChanged();
    void MarkTurned();
    glm::mat4 LocalMatrix() const;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t ownVersion_ = 0;
    uint64_t ownTurnVersion_ = 0;
    mutable WorldCache world_;
};

}  // namespace engine
