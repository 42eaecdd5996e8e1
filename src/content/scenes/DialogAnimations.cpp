/*
 * Builds the two animator controllers that dialogs and the transition panel drive with the
 * triggers TriOpen and TriClose. Each is created on the first call, kept in a function-local
 * static and returned to every caller as the same shared pointer, so a change made to it reaches
 * all its users. The helpers above the public methods make the clips and wire each trigger to its
 * state.
 */
#include "content/scenes/DialogAnimations.h"

#include <memory>

namespace Korvane::Dashvale {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorTransition;

// The panel overshoots: it grows from 0.85 to 1.04 at 0.15 s, then settles at 1.0 at 0.22 s. Alpha
// is already full at 0.12 s, so the settling is seen at full opacity.
engine::AnimationClipPtr DialogOpen() {
    auto clip = std::make_shared<AnimationClip>("DialogOpen", DialogAnimations::kOpenSeconds, false);
    clip->AddScaleKey(DialogAnimations::kPanel, 0.0f, glm::vec3(0.85f, 0.85f, 1.0f))
        .AddScaleKey(DialogAnimations::kPanel, 0.15f, glm::vec3(1.04f, 1.04f, 1.0f))
        .AddScaleKey(DialogAnimations::kPanel, DialogAnimations::kOpenSeconds, glm::vec3(1.0f))
        .AddPropertyKey(DialogAnimations::kAlpha, 0.0f, 0.0f)
        .AddPropertyKey(DialogAnimations::kAlpha, 0.12f, 1.0f)
        .SetInterpolation(DialogAnimations::kPanel, engine::Interpolation::Smooth);
    return clip;
}

// Scale, alpha and the hiding key all end at 0.18 s, so the dialog is not switched off before it
// has become fully transparent.
engine::AnimationClipPtr DialogClose() {
    auto clip = std::make_shared<AnimationClip>("DialogClose", DialogAnimations::kCloseSeconds, false);
    clip->AddScaleKey(DialogAnimations::kPanel, 0.0f, glm::vec3(1.0f))
        .AddScaleKey(DialogAnimations::kPanel, DialogAnimations::kCloseSeconds, glm::vec3(0.85f, 0.85f, 1.0f))
        .AddPropertyKey(DialogAnimations::kAlpha, 0.0f, 1.0f)
        .AddPropertyKey(DialogAnimations::kAlpha, DialogAnimations::kCloseSeconds, 0.0f)
        // The closing animation is what hides the dialog.
        .AddActiveKey("", 0.0f, true)
        .AddActiveKey("", DialogAnimations::kCloseSeconds, false);
    return clip;
}

engine::AnimationClipPtr Fade(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name, DialogAnimations::kFadeSeconds, false);
    clip->AddPropertyKey(DialogAnimations::kAlpha, 0.0f, from)
        .AddPropertyKey(DialogAnimations::kAlpha, DialogAnimations::kFadeSeconds, to)
        .SetPropertyInterpolation(DialogAnimations::kAlpha, engine::Interpolation::Smooth);
    return clip;
}

// The transition starts from any state, so the trigger works whatever is playing.
void AddTriggered(AnimatorController& controller, const char* trigger, const char* state) {
    controller.AddTrigger(trigger);
    AnimatorTransition t;
    t.from = AnimatorController::kAnyState;
    t.to = state;
    t.conditions = {{trigger}};
    controller.AddTransition(std::move(t));
}

}  // namespace

engine::AnimatorControllerPtr DialogAnimations::Dialog() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>("Dialog");
        c->AddState("Idle");
        c->AddState("Open", DialogOpen());
        c->AddState("Shown");
        c->AddState("Close", DialogClose());
        AddTriggered(*c, "TriOpen", "Open");
        AddTriggered(*c, "TriClose", "Close");
        AnimatorTransition settle;
        settle.from = "Open";
        settle.to = "Shown";
        // This transition has no trigger: Open passes to Shown by exit time alone.
        settle.hasExitTime = true;
        settle.exitTime = 1.0f;
        c->AddTransition(std::move(settle));
        return c;
    }();
    return controller;
}

engine::AnimatorControllerPtr DialogAnimations::ScreenFade() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>("ScreenFade");
        c->AddState("Idle");
        // Clip names describe the panel, not the scene: opening takes the panel's alpha from 1 to
        // 0.
        c->AddState("Open", Fade("FadeOut", 1.0f, 0.0f));
        c->AddState("Close", Fade("FadeIn", 0.0f, 1.0f));
        AddTriggered(*c, "TriOpen", "Open");
        AddTriggered(*c, "TriClose", "Close");
        return c;
    }();
    return controller;
}

}  // namespace Korvane::Dashvale
