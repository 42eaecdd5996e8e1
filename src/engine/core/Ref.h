#pragma once
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Instantiate() copies components with their copy constructors. While it runs, every Ref that
// is copied registers here, so that references leading into the copied subtree can be re-pointed
// to the copies once the whole subtree exists.
class CloneContext {
  public:
    using Repointer = void (*)(void* ref, const CloneContext& context);
    std::unordered_map<const Object*, std::shared_ptr<Object>> copies;
    std::vector<std::pair<void*, Repointer>> refs;

    static inline CloneContext* active = nullptr;

    static void Track(void* ref, Repointer repoint) {
        if (active) active->refs.emplace_back(ref, repoint);
    }
    static void Untrack(void* ref) {
        if (!active) return;
        auto& r = active->refs;
        for (auto it = r.begin(); it != r.end(); ++it)
            if (it->first == ref) {
                r.erase(it);
                return;
            }
    }
    void RepointAll() const {
        for (auto& [ref, repoint] : refs) repoint(ref, *this);
    }
};

// A weak reference to a scene object or component: reads as missing (null) once the target
// has been destroyed. Copies made during Instantiate follow the copy when the target is inside
// the copied subtree.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(static_cast<Object*>(target)->shared_from_this());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}
    Ref(const Ref& other) : ptr_(other.ptr_) { CloneContext::Track(this, &Repoint); }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        CloneContext::Track(this, &Repoint);
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() { CloneContext::Untrack(this); }

    T* get() const { return ptr_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return ptr_.expired(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    void reset() { ptr_.reset(); }

  private:
    static void Repoint(void* self, const CloneContext& context) {
        auto* ref = static_cast<Ref*>(self);
        auto target = ref->ptr_.lock();
        if (!target) return;
        auto it = context.copies.find(static_cast<const Object*>(target.get()));
        if (it != context.copies.end()) ref->ptr_ = std::static_pointer_cast<T>(it->second);
    }
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
