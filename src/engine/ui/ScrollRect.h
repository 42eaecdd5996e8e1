#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ResetOnCopy.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A scroll view: dragging anywhere inside moves `content` within `viewport` (its own rectangle
// when unset), with a rubber band past the edges (Elastic), hard stops (Clamped) or none, and a
// glide after release that slows by decelerationRate per second. Runs on the unscaled clock,
// so lists still scroll in a paused game. Presses go through to the buttons inside; a drag
// takes over from them.
class ScrollRect : public Component, public PointerHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return run_->velocity; }
    void SetVelocity(glm::vec2 v) { run_->velocity = v; }
    void StopMovement() { run_->velocity = glm::vec2(0.0f); }
    // 0 = left / bottom edge of the content in view, 1 = right / top edge.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    bool dragging() const { return run_->dragging; }

    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    struct Run {
        glm::vec2 velocity{0.0f};
        glm::vec2 pointerStart{0.0f}, contentStart{0.0f};
        bool dragging = false;
        Bounds view, contentBounds, prevView, prevContent;
        glm::vec2 prevPosition{0.0f};
        bool havePrev = false;
    };
    RectTransform* ViewRect();
    bool UpdateBounds();
    glm::vec2 ToContentSpace(glm::vec2 screen);
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void SetNormalizedAxis(float value, int axis);
    ResetOnCopy<Run> run_;
};

}  // namespace engine
