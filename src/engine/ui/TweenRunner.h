#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Tween.h"

namespace engine {

class GameObject;
class Object;

// Runs the tweens, after Update (LateUpdate), from a hidden object kept across scene loads
// ("[Tweens]"), made on the first tween of a world. Tween slots are reused: no allocation in a
// steady frame.
class TweenRunner final : public Component {
  public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;

    // The runner of the current world, made when `create` (null without a world).
    static TweenRunner* Get(bool create);

    Tween Start(Tween::Property property, Object* target, GameObject* owner, glm::vec4 to, uint8_t axes,
                float duration);
    int Kill(const GameObject* owner, bool complete);
    bool IsTweening(const GameObject* owner) const;
    int activeCount() const;

    struct Slot;
    Slot* Find(const Tween& handle);
    void Stop(uint32_t slot, bool complete);

    void LateUpdate() override;
    void OnDestroy() override;

    struct Slot {
        uint32_t generation = 1;
        bool alive = false;
        bool started = false;
        Tween::Property property = Tween::Property::Scale;
        uint8_t axes = 0xf;  // which components of `to` apply (scale per axis)
        std::weak_ptr<Object> target;
        const GameObject* owner = nullptr;
        glm::vec4 from{0.0f}, to{0.0f};
        float duration = 0.0f, delay = 0.0f, elapsed = 0.0f;
        Ease ease = Ease::Linear;
        bool unscaled = false;
        int createdFrame = 0;
        std::function<void()> onComplete;
    };

  private:
    static glm::vec4 Read(Tween::Property property, Object* target);
    static void Write(Tween::Property property, Object* target, glm::vec4 value);
    void Free(Slot& slot);
    std::vector<Slot> slots_;
};

}  // namespace engine
