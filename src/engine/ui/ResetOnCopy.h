#pragma once
#include <utility>

namespace engine {

// Holds per-instance runtime state of a component (caches, GPU pictures, press state) that a
// copy made by Instantiate must not share: copies start from a default-made value.
template <class T>
class ResetOnCopy {
  public:
    ResetOnCopy() = default;
    ResetOnCopy(const ResetOnCopy&) : value_() {}
    ResetOnCopy& operator=(const ResetOnCopy&) {
        value_ = T();
        return *this;
    }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_{};
};

}  // namespace engine
