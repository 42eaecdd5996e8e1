#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a game object. The world calls the lifecycle hooks in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first
// FixedUpdate/Update the component gets), then FixedUpdate / Update / LateUpdate each step,
// OnDisable when it or its object stops being active, OnDestroy when it is destroyed.
// Only the per-step hooks a class overrides are called: the world learns which ones from
// AddComponent<T>.
class Component : public Object {
  public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks, delivered to the components of the object owning the rigid body.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Application notifications forwarded by the platform layer.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return registered_; }

    template <class T>
    T* GetComponent() const;

    // Named delayed calls on the game clock (they stand still while the time scale is 0).
    // The name must have been registered with RegisterMethod; an unknown name is logged.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float firstDelay, float interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;
    // Calls a registered method now; answers false when the name is unknown.
    bool CallMethod(std::string_view method);
    bool HasMethod(std::string_view method) const;

    // Resumable tasks: start running at once, until their first wait. They stop when the
    // object is deactivated or destroyed.
    TaskId StartCoroutine(Task task);
    void StopCoroutine(TaskId id);
    void StopAllCoroutines();

    // Per-class hook bits, filled by AddComponent<T>.
    enum Hooks : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    uint8_t hooks() const { return hooks_; }
    // The exact class this component was made as (AddComponent<T>), a small number; 0 when
    // unknown. Lets ComponentCast remember each class's answer instead of asking RTTI again.
    uint32_t typeId() const { return typeId_; }

  protected:
    Component();
    Component(const Component& other);

    // Makes a member function callable by name (Invoke, animation events, button bindings).
    template <class Derived>
    void RegisterMethod(std::string_view name, void (Derived::*method)()) {
        static_assert(std::is_base_of_v<Component, Derived>);
        AddMethod(name, static_cast<MethodCall>(method));
    }

  private:
    friend class GameObject;
    friend class World;
    using Cloner = std::shared_ptr<Component> (*)(const Component&);
    using MethodCall = void (Component::*)();
    struct Method {
        std::string name;
        MethodCall call;
    };
    class MethodTable;
    void AddMethod(std::string_view name, MethodCall call);
    const Method* FindMethod(std::string_view name) const;

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    // The registered methods, one table shared by every component that registered the same
    // (all of a class): made once, never changed or freed (scheduled calls point at its names).
    const MethodTable* methods_;
    uint32_t typeId_ = 0;
    uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool registered_ = false;        // enabled and in an active object: receiving its hooks
    uint32_t slots_[3] = {0, 0, 0};  // positions in the world's per-hook registries
};

namespace detail {
uint32_t NextComponentTypeId();
// Per target class T: for each exact component class, where its T part sits (a byte offset
// from the Component part), or that it has none. Filled on first use of each pair with a
// dynamic_cast (the offset of a base in a given most-derived class never changes), so the
// per-frame lookups of the interface and physics compare numbers instead of walking RTTI.
// Fixed-size and atomic: no allocation, safe from any thread.
template <class T>
struct CastTable {
    static constexpr uint32_t kSize = 1024;
    static constexpr int32_t kUnknown = 0, kNone = 1;  // offsets are stored plus 2
    static inline std::atomic<int32_t> entries[kSize] = {};
};
}  // namespace detail

template <class T>
uint32_t ComponentTypeIdOf() {
    static const uint32_t id = detail::NextComponentTypeId();
    return id;
}

// dynamic_cast<T*>(component), answered from a table after the first time for each class.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_same_v<T, Component>) return component;
    using Table = detail::CastTable<T>;
    const uint32_t id = component->typeId();
    if (id == 0 || id >= Table::kSize) return dynamic_cast<T*>(component);
    const int32_t entry = Table::entries[id].load(std::memory_order_relaxed);
    if (entry == Table::kNone) return nullptr;
    if (entry != Table::kUnknown)
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + (entry - 2));
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0;
    Table::entries[id].store(cast ? static_cast<int32_t>(offset + 2) : Table::kNone,
                             std::memory_order_relaxed);
    return cast;
}

template <class T>
constexpr uint8_t HooksOf() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        hooks |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
        hooks |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        hooks |= Component::kLateUpdate;
    return hooks;
}

}  // namespace engine
