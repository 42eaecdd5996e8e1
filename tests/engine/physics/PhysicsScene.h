/*
 * Builds simple physics objects, steps a World until something happens, and records what the
 * physics reports. Tests create a World first, then objects with `Box` and `Ball`, add a
 * `ContactLog` to the side they want to listen on, and read its entries after stepping.
 * `ErrorCapture` does the same for error lines by standing in for the log's sink.
 */
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Small builders and a recording component for the physics scenarios.
namespace physics_test {

using namespace engine;

constexpr float kStep = 0.02f;  // one frame = one fixed step

// Makes a static collider, as no Rigidbody is added; under a `parent` that has one it becomes part
// of that body. `position` is in world space even with a parent, and `size` goes to the collider,
// leaving the scale at 1.
inline GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                       GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    object->AddComponent<BoxCollider>()->size = size;
    return object;
}

// Unlike `Box`, this has a Rigidbody, so it falls unless the test turns gravity off.
inline GameObject* Ball(const std::string& name, glm::vec3 position, float radius = 0.5f) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->AddComponent<SphereCollider>()->radius = radius;
    object->AddComponent<Rigidbody>();
    return object;
}

inline float Y(GameObject* object) {
    return object->transform()->position().y;
}

// Records every physics callback its object receives.
class ContactLog : public Component {
  public:
    struct Entry {
        std::string kind;   // "enter", "exit", "trigger-enter", "trigger-exit"
        std::string other;  // the other side's object name (Collision::gameObject / the collider's object)
        // Not owned, and left dangling once that collider is destroyed; `other` keeps the name as
        // a copy for that reason.
        Collider* otherCollider = nullptr;
        std::vector<ContactPoint> contacts;
        glm::vec3 relativeVelocity{0.0f};
        int frame = 0;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
    void OnCollisionExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider& other) override { AddTrigger("trigger-enter", other); }
    void OnTriggerExit(Collider& other) override { AddTrigger("trigger-exit", other); }

    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind;
        return n;
    }
    // The pointer goes into `entries`, so a later callback that grows the vector may invalidate
    // it. Null when nothing of that kind was recorded.
    const Entry* First(const std::string& kind) const {
        for (auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

  private:
    void Add(const char* kind, const Collision& c) {
        entries.push_back({kind, c.gameObject ? c.gameObject->name : "", c.collider, c.contacts,
                           c.relativeVelocity, Time::frameCount});
    }
    void AddTrigger(const char* kind, Collider& other) {
        // Triggers report no points or velocity, so those fields stay empty and zero.
        entries.push_back({kind, other.gameObject()->name, &other, {}, {}, Time::frameCount});
    }
};

// Collects error lines while it lives.
class ErrorCapture {
  public:
    ErrorCapture() {
        // The sink captures `this`, so the object must stay where it is while it lives. Lines are
        // not passed on to the earlier sink, and nested captures must end in reverse order for the
        // right sink to come back.
        previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) lines.emplace_back(text);
        });
    }
    ~ErrorCapture() { Log::SetSink(previous_); }
    std::vector<std::string> lines;

  private:
    Log::Sink previous_;
};

// Steps until the condition holds; false when it never did within maxFrames.
template <class Condition>
bool StepUntil(World& world, Condition condition, int maxFrames = 500) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world.Step(kStep);
    }
    // A last look after the final step, so a condition met by that step still counts.
    return condition();
}

}  // namespace physics_test
