#pragma once
#include <memory>

namespace engine {

// Base of plain objects made on first use of Instance() with T's parameterless constructor
// and kept for the whole process.
template <class T>
class CSingleton {
public:
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    CSingleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace engine
