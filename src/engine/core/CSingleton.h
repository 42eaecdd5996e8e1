#pragma once
#include <memory>

namespace engine {

// Base of plain objects made on first use of Instance() with T's parameterless constructor
// and kept for the whole process.
template <class T>
class CSingleton {
  public:
    static T& Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }

  protected:
    CSingleton() = default;

  private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace engine
