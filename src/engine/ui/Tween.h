#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/ui/Ease.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

// Animates a property of an interface object over time: scale, position (anchored or local),
// alpha (canvas group or graphic colour). Values start from what the property holds when the
// tween starts (after its delay); a tween on a property that already has one replaces it (the
// old one stops where it is, without its callback). Tweens run on the game clock, standing
// still while the time scale is 0, unless SetUnscaled. They end by themselves when their
// target is destroyed.
//
// The returned handle configures the tween right after it is made:
//   Tween::ScaleY(hint, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([]{ ... });
class Tween {
  public:
    enum class Property : uint8_t { Scale, AnchoredPosition, LocalPosition, GroupAlpha, GraphicAlpha };

    Tween() = default;

    static Tween Scale(GameObject* target, glm::vec3 to, float duration);
    static Tween Scale(GameObject* target, float to, float duration) {
        return Scale(target, glm::vec3(to), duration);
    }
    static Tween ScaleX(GameObject* target, float to, float duration);
    static Tween ScaleY(GameObject* target, float to, float duration);
    static Tween Move(RectTransform* target, glm::vec2 to, float duration);
    static Tween MoveLocal(Transform* target, glm::vec3 to, float duration);
    static Tween Fade(CanvasGroup* target, float to, float duration);
    static Tween Fade(Graphic* target, float to, float duration);

    // Stops every tween of the object and of its components; with complete, they first jump to
    // their end values and run their callbacks. Returns how many were stopped.
    static int Kill(GameObject* target, bool complete = false);
    static bool IsTweening(const GameObject* target);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);
    void Kill(bool complete = false);
    bool isActive() const;

  private:
    friend class TweenRunner;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0: no tween
};

}  // namespace engine
