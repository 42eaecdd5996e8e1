#include "engine/core/Component.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

uint32_t detail::NextComponentTypeId() {
    static std::atomic<uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Component::~Component() = default;

Component::Component(const Component& other)
    : Object(other),
      cloner_(other.cloner_),
      methods_(other.methods_),
      typeId_(other.typeId_),
      hooks_(other.hooks_),
      enabled_(other.enabled_) {}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World* world = World::Current();
    if (!world || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        world->ActivateComponent(this);
    else
        world->DeactivateComponent(this);
}

const Component::Method* Component::FindMethod(std::string_view name) const {
    for (auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

bool Component::HasMethod(std::string_view method) const {
    return FindMethod(method) != nullptr;
}

bool Component::CallMethod(std::string_view method) {
    const Method* m = FindMethod(method);
    if (!m) return false;
    m->call(*this);
    return true;
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    World* world = World::Current();
    if (!world) return;
    const Method* m = FindMethod(method);
    if (!m) {
        Log::Error("Invoke: no method named '" + std::string(method) + "' on " + name);
        return;
    }
    world->scheduler_.Add(this, m->name, world->gameTime_ + std::max(0.0f, delaySeconds), -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float firstDelay, float interval) {
    World* world = World::Current();
    if (!world) return;
    const Method* m = FindMethod(method);
    if (!m) {
        Log::Error("InvokeRepeating: no method named '" + std::string(method) + "' on " + name);
        return;
    }
    if (interval <= 0.0f) {
        Log::Error("InvokeRepeating: interval must be positive for '" + std::string(method) + "'");
        return;
    }
    world->scheduler_.Add(this, m->name, world->gameTime_ + std::max(0.0f, firstDelay), interval);
}

void Component::CancelInvoke() {
    if (World* world = World::Current()) world->scheduler_.Cancel(this);
}

void Component::CancelInvoke(std::string_view method) {
    if (World* world = World::Current()) world->scheduler_.Cancel(this, method);
}

bool Component::IsInvoking(std::string_view method) const {
    World* world = World::Current();
    return world && world->scheduler_.IsScheduled(this, method);
}

bool Component::IsInvoking() const {
    World* world = World::Current();
    return world && world->scheduler_.IsScheduled(this);
}

TaskId Component::StartCoroutine(Task task) {
    World* world = World::Current();
    if (!world || task.done()) return 0;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("StartCoroutine on inactive object '" + (gameObject_ ? gameObject_->name : name) + "'");
        return 0;
    }
    return world->tasks_.Start(this, std::move(task));
}

void Component::StopCoroutine(TaskId id) {
    if (World* world = World::Current()) world->tasks_.Stop(id);
}

void Component::StopAllCoroutines() {
    if (World* world = World::Current()) world->tasks_.StopAll(this);
}

}  // namespace engine
