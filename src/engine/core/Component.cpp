/*
 * Implements what components share: methods callable by name, delayed calls, coroutines and the
 * enabled switch. Registration moves a component along a tree of shared method tables, and
 * CallMethod and the Invoke functions look names up in the table it ends on. Timers and coroutines
 * are kept by the current World with the component as their owner, so without a world those calls
 * do nothing.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Ids start at 1 because 0 means an unknown class. Relaxed order is enough, since the ids only
// have to be unique.
uint32_t detail::NextComponentTypeId() {
    static std::atomic<uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// A table per sequence of registrations: the one a constructor's next registration leads to
// is found among the tables made from this one, or made once.
class Component::MethodTable {
  public:
    std::vector<Method> methods;

    static const MethodTable* Empty() {
        static const MethodTable* empty = new MethodTable();  // never freed: see methods_
        return empty;
    }
    // Registering A and then B walks from the empty table to {A} to {A, B}, and the next instance
    // of the class finds both ready made. The order counts: B and then A leads to a different
    // table.
    const MethodTable* With(std::string_view name, MethodCall call) const {
        // One mutex guards next_ of every table. The methods of a table are complete before it is
        // returned, so FindMethod reads them without locking.
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        // Comparing the last entry is enough: each table in next_ starts with this table's own
        // methods.
        for (const std::unique_ptr<MethodTable>& t : next_)
            if (t->methods.back().call == call && t->methods.back().name == name) return t.get();
        auto table = std::make_unique<MethodTable>();
        table->methods.reserve(methods.size() + 1);
        table->methods = methods;
        table->methods.push_back({std::string(name), call});
        next_.push_back(std::move(table));
        return next_.back().get();
    }

  private:
    mutable std::vector<std::unique_ptr<MethodTable>> next_;
};

Component::Component() : methods_(MethodTable::Empty()) {}

Component::~Component() = default;

void Component::AddMethod(std::string_view name, MethodCall call) {
    methods_ = methods_->With(name, call);
}

// The owner, the lifecycle flags and the registry slots are left at their defaults, so a copy
// starts unattached and unregistered even when its source is running.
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
    // Stored before the early return, so a change made while the object is inactive is still
    // remembered, though the world isn't told of it here.
    enabled_ = value;
    World* world = World::Current();
    if (!world || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        world->ActivateComponent(this);
    else
        world->DeactivateComponent(this);
}

// The search runs in registration order, so the first of two methods with the same name wins.
const Component::Method* Component::FindMethod(std::string_view name) const {
    for (const Method& m : methods_->methods)
        if (m.name == name) return &m;
    return nullptr;
}

bool Component::HasMethod(std::string_view method) const {
    return FindMethod(method) != nullptr;
}

bool Component::CallMethod(std::string_view method) {
    const Method* m = FindMethod(method);
    if (!m) return false;
    (this->*(m->call))();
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
    // Passes the table's own name, which outlives the caller's string_view. The due time is
    // absolute: a delay of 2.5 at game time 10 gives 12.5, and a negative delay counts as 0. The
    // interval of -1 is one InvokeRepeating refuses, so it can't be mistaken for a repeat.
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
    // An id of 0 means nothing was started. A finished task gets it silently, an inactive or
    // missing object with a warning.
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
