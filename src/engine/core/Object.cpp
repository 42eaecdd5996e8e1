/*
 * Numbers objects from one counter and passes destruction on to the current World; a null object
 * or a missing World makes the Destroy calls do nothing.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

// The id, the shared ownership and the destroy mark all start fresh in a copy.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name(other.name), instanceId_(nextInstanceId++) {}

void Object::Destroy(Object* object) {
    if (!object) return;
    if (World* world = World::Current()) world->MarkForDestroy(object);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World* world = World::Current();
    if (!world) return;
    if (delaySeconds <= 0.0f) {
        world->MarkForDestroy(object);
        return;
    }
    // The weak pointer keeps a pending entry from extending the object's life.
    world->delayedDestroy_.emplace_back(world->gameTime_ + delaySeconds, object->weak_from_this());
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (World* world = World::Current()) world->DestroyNow(object);
}

}  // namespace engine
