#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Transform;

// A named node of a scene: owns its components (the first is always its Transform) and its
// children, in order.
class GameObject final : public Object {
  public:
    // Makes an object at the root of the world's active scene, or under parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deep copy of original: components by their copy constructors, references that lead inside
    // the copied subtree re-pointed to the copies. The copy is named like the original.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                                   const glm::quat& rotation, GameObject* parent = nullptr);
    // First active object with this name anywhere in the loaded scenes (root path allowed:
    // "Canvas/Panel").
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const;

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    // A child path "A/B/C", name by name from this object.
    GameObject* FindChild(std::string_view path) const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Room for this many children, so that objects a pool later hangs below this one (a coin's
    // sparkle, coins placed on a track segment) come without allocating. Copies keep the room.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    // Counts SetParent calls that moved an object to another parent, in any world: caches of
    // what hangs below what (the physics' owner of each collider) look again when it changes.
    static uint64_t reparentCount() { return reparentCount_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Keeps this root object (and its children) alive across scene loads.
    void DontDestroyOnLoad();

  private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject() = default;
    static std::shared_ptr<GameObject> Make(std::string name);
    void Attach(std::shared_ptr<Component> component);
    void RefreshActive();
    void Activate();
    void Deactivate();
    std::shared_ptr<GameObject> CloneTree(CloneContext& context) const;
    std::shared_ptr<GameObject> DetachFromParent();
    void AttachTo(GameObject* parent, std::shared_ptr<GameObject> self);

    GameObject* parent_ = nullptr;
    static inline uint64_t reparentCount_ = 0;
    Scene* scene_ = nullptr;  // for roots; children ask their root
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->hooks_ = HooksOf<T>();
    raw->typeId_ = ComponentTypeIdOf<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
        raw->cloner_ = [](const Component& c) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(c));
        };
    }
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
