#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene (game objects and components). Objects are owned
// through shared pointers by their parent (or their scene); everything else holds a Ref.
class Object : public std::enable_shared_from_this<Object> {
  public:
    virtual ~Object() = default;

    std::string name;
    uint64_t GetInstanceID() const { return instanceId_; }

    // Marks the object for destruction at the end of the frame (after LateUpdate).
    static void Destroy(Object* object);
    static void Destroy(Object* object, float delaySeconds);
    // Destroys at once. Only for code outside the frame loop (tests, teardown).
    static void DestroyImmediate(Object* object);
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

  protected:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

  private:
    friend class World;
    uint64_t instanceId_;
    bool markedForDestroy_ = false;
};

}  // namespace engine
