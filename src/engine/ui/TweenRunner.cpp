/*
 * Stores tweens in reusable slots and advances them once per LateUpdate. Start fills a free slot
 * and returns a handle with the slot's index and generation; Free raises the generation, which
 * makes old handles stale. Read and Write translate between a property and a vec4, so the stepping
 * code is the same for scale, position and alpha. Completion callbacks run from Stop and may start
 * new tweens, so the loops go by index and no slot reference is used after a callback.
 */
#include "engine/ui/TweenRunner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
TweenRunner* instance = nullptr;
}

TweenRunner* TweenRunner::Get(bool create) {
    if (instance || !create) return instance;
    if (!World::Current()) {
        Log::Error("Tween: no world is running; the tween is ignored");
        return nullptr;
    }
    GameObject* host = GameObject::Create("[Tweens]");
    host->DontDestroyOnLoad();
    instance = host->AddComponent<TweenRunner>();
    // Up to 32 slots fit before the vector has to grow.
    instance->slots_.reserve(32);
    return instance;
}

void TweenRunner::OnDestroy() {
    // Lets the next Get(true) make a new runner instead of returning a destroyed one.
    if (instance == this) instance = nullptr;
    slots_.clear();
}

glm::vec4 TweenRunner::Read(Tween::Property property, Object* target) {
    // The casts are unchecked: they rely on the Tween factories pairing each property with its
    // target type, such as Scale with GameObject. Alpha fills all four components, but only x is
    // written back.
    switch (property) {
        case Tween::Property::Scale:
            return glm::vec4(static_cast<GameObject*>(target)->transform()->localScale(), 0.0f);
        case Tween::Property::AnchoredPosition:
            return glm::vec4(static_cast<RectTransform*>(target)->anchoredPosition, 0.0f, 0.0f);
        case Tween::Property::LocalPosition:
            return glm::vec4(static_cast<Transform*>(target)->localPosition(), 0.0f);
        case Tween::Property::GroupAlpha:
            return glm::vec4(static_cast<CanvasGroup*>(target)->alpha);
        case Tween::Property::GraphicAlpha:
            return glm::vec4(static_cast<Graphic*>(target)->color.a);
    }
    return glm::vec4(0.0f);
}

void TweenRunner::Write(Tween::Property property, Object* target, glm::vec4 v) {
    switch (property) {
        case Tween::Property::Scale:
            static_cast<GameObject*>(target)->transform()->SetLocalScale(glm::vec3(v));
            break;
        case Tween::Property::AnchoredPosition:
            static_cast<RectTransform*>(target)->anchoredPosition = glm::vec2(v);
            break;
        case Tween::Property::LocalPosition:
            static_cast<Transform*>(target)->SetLocalPosition(glm::vec3(v));
            break;
        case Tween::Property::GroupAlpha:
            static_cast<CanvasGroup*>(target)->alpha = v.x;
            break;
        case Tween::Property::GraphicAlpha:
            static_cast<Graphic*>(target)->color.a = v.x;
            break;
    }
}

Tween TweenRunner::Start(Tween::Property property, Object* target, GameObject* owner, glm::vec4 to,
                         uint8_t axes, float duration) {
    // One tween per property and target. Axes are not compared, so a ScaleY started after a ScaleX
    // on the same object replaces it.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.alive && s.property == property && s.target.lock().get() == target) Free(s);
    }
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.alive; });
    if (free == slots_.end()) {
        slots_.emplace_back();
        free = slots_.end() - 1;
    }
    Slot& s = *free;
    s.alive = true;
    s.started = false;
    s.property = property;
    s.axes = axes;
    // Held weakly, so a tween does not keep its target alive.
    s.target = target->shared_from_this();
    s.owner = owner;
    s.to = to;
    s.duration = std::max(duration, 0.0f);
    s.delay = s.elapsed = 0.0f;
    s.ease = Ease::Linear;
    s.unscaled = false;
    s.createdFrame = Time::frameCount;
    s.onComplete = nullptr;
    return Tween(static_cast<uint32_t>(free - slots_.begin()), s.generation);
}

void TweenRunner::Free(Slot& slot) {
    slot.alive = false;
    // Handles given out for the old tween no longer match, even once the slot is reused.
    ++slot.generation;
    slot.target.reset();
    slot.owner = nullptr;
    slot.onComplete = nullptr;
}

TweenRunner::Slot* TweenRunner::Find(const Tween& handle) {
    if (handle.generation_ == 0 || handle.slot_ >= slots_.size()) return nullptr;
    Slot& s = slots_[handle.slot_];
    return s.alive && s.generation == handle.generation_ ? &s : nullptr;
}

// Ends a tween; `complete` sets its end value and runs its callback (after the slot is free,
// so the callback may start the next tween on the same property).
void TweenRunner::Stop(uint32_t index, bool complete) {
    Slot& s = slots_[index];
    // The lock keeps the target alive until the callback has returned.
    std::shared_ptr<Object> target = s.target.lock();
    std::function<void()> callback;
    if (complete && target) {
        // A tween completed before its first step has no start value yet; reading it now keeps the
        // axes outside the mask as they are.
        if (!s.started) s.from = Read(s.property, target.get());
        glm::vec4 end = s.from;
        for (int a = 0; a < 4; ++a)
            if (s.axes & (1u << a)) end[a] = s.to[a];
        Write(s.property, target.get(), end);
        // Moved out because Free clears it, and because the callback may grow slots_ and leave s
        // dangling.
        callback = std::move(s.onComplete);
    }
    Free(s);
    if (callback) callback();
}

int TweenRunner::Kill(const GameObject* owner, bool complete) {
    int stopped = 0;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        // Slots whose target is gone are not counted; LateUpdate frees them.
        if (!s.alive || s.target.expired() || s.owner != owner) continue;
        Stop(i, complete);
        ++stopped;
    }
    return stopped;
}

bool TweenRunner::IsTweening(const GameObject* owner) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const Slot& s) { return s.alive && !s.target.expired() && s.owner == owner; });
}

int TweenRunner::activeCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.alive; }));
}

void TweenRunner::LateUpdate() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.alive) continue;
        std::shared_ptr<Object> target = s.target.lock();
        if (!target || target->IsMarkedForDestroy()) {
            Free(s);
            continue;
        }
        if (s.createdFrame == Time::frameCount) continue;  // made this frame: starts moving next frame
        float dt = s.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        if (s.delay > 0.0f) {
            s.delay -= dt;
            if (s.delay > 0.0f) continue;
            // The part of the frame left after the delay goes to the motion: with 0.1 s of delay
            // left and a step of 0.25 s, delay becomes -0.15 and dt 0.15.
            dt = -s.delay;
            s.delay = 0.0f;
        }
        // Read only once the delay is over, so changes made to the property meanwhile are the
        // starting point.
        if (!s.started) {
            s.started = true;
            s.from = Read(s.property, target.get());
        }
        s.elapsed += dt;
        // A zero duration gives t = 1 and ends on the first step, without dividing by zero.
        const float t = s.duration > 0.0f ? std::min(s.elapsed / s.duration, 1.0f) : 1.0f;
        // Stop writes the exact end value, whatever the ease would give at 1.
        if (t >= 1.0f) {
            Stop(i, true);
            continue;
        }
        const float k = EaseValue(s.ease, t);
        glm::vec4 value = s.from;
        for (int a = 0; a < 4; ++a)
            if (s.axes & (1u << a)) value[a] = s.from[a] + (s.to[a] - s.from[a]) * k;
        Write(s.property, target.get(), value);
    }
}

}  // namespace engine
