/*
 * Builds tweens and forwards operations on their handles to the TweenRunner, which holds the
 * running state. The static factories pack target, end value and axis mask into one Start call. A
 * handle is only a slot number and a generation, looked up again by each setter, so one whose
 * tween has ended does nothing.
 */
#include "engine/ui/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenRunner.h"

namespace engine {
namespace {

// Bit n lets component n of the end value apply: kXY is 0x3, bits 0 and 1, so x and y move while z
// and w keep their start values.
constexpr uint8_t kXYZ = 0x7, kX = 0x1, kY = 0x2, kXY = 0x3;

Tween Make(Tween::Property property, Object* target, GameObject* owner, glm::vec4 to, uint8_t axes,
           float duration) {
    // The empty handle has generation 0, which Find rejects, so chained setters on it are harmless
    // no-ops.
    if (!target) return {};
    TweenRunner* runner = TweenRunner::Get(true);
    return runner ? runner->Start(property, target, owner, to, axes, duration) : Tween{};
}

}  // namespace

Tween Tween::Scale(GameObject* target, glm::vec3 to, float duration) {
    return Make(Property::Scale, target, target, glm::vec4(to, 0.0f), kXYZ, duration);
}
Tween Tween::ScaleX(GameObject* target, float to, float duration) {
    // The zeros are placeholders: the mask kX keeps them from being applied.
    return Make(Property::Scale, target, target, glm::vec4(to, 0.0f, 0.0f, 0.0f), kX, duration);
}
Tween Tween::ScaleY(GameObject* target, float to, float duration) {
    return Make(Property::Scale, target, target, glm::vec4(0.0f, to, 0.0f, 0.0f), kY, duration);
}
Tween Tween::Move(RectTransform* target, glm::vec2 to, float duration) {
    // The owner is the component's object, which lets Kill and IsTweening find this tween by
    // GameObject. The null check comes first because arguments are evaluated before Make can
    // reject a null target.
    return Make(Property::AnchoredPosition, target, target ? target->gameObject() : nullptr,
                glm::vec4(to, 0.0f, 0.0f), kXY, duration);
}
Tween Tween::MoveLocal(Transform* target, glm::vec3 to, float duration) {
    return Make(Property::LocalPosition, target, target ? target->gameObject() : nullptr, glm::vec4(to, 0.0f),
                kXYZ, duration);
}
Tween Tween::Fade(CanvasGroup* target, float to, float duration) {
    return Make(Property::GroupAlpha, target, target ? target->gameObject() : nullptr, glm::vec4(to), kX,
                duration);
}
Tween Tween::Fade(Graphic* target, float to, float duration) {
    return Make(Property::GraphicAlpha, target, target ? target->gameObject() : nullptr, glm::vec4(to), kX,
                duration);
}

int Tween::Kill(GameObject* target, bool complete) {
    // Passing false keeps a query or a stop from creating a runner; without one there is nothing
    // to stop.
    TweenRunner* runner = TweenRunner::Get(false);
    return runner && target ? runner->Kill(target, complete) : 0;
}

bool Tween::IsTweening(const GameObject* target) {
    TweenRunner* runner = TweenRunner::Get(false);
    return runner && target && runner->IsTweening(target);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenRunner* r = TweenRunner::Get(false))
        if (auto* s = r->Find(*this)) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays count as none.
    if (TweenRunner* r = TweenRunner::Get(false))
        if (auto* s = r->Find(*this)) s->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRunner* r = TweenRunner::Get(false))
        if (auto* s = r->Find(*this)) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRunner* r = TweenRunner::Get(false))
        if (auto* s = r->Find(*this)) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // Stop takes a bare slot number, so Find must first confirm that the slot still belongs to
    // this handle and not to a later tween.
    if (TweenRunner* r = TweenRunner::Get(false))
        if (r->Find(*this)) r->Stop(slot_, complete);
}

bool Tween::isActive() const {
    TweenRunner* r = TweenRunner::Get(false);
    return r && r->Find(*this) != nullptr;
}

}  // namespace engine
