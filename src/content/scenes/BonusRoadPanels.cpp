/*
 * Builds three overlay panels that start hidden, and stores them in Modules for the run code to
 * switch on. The cover and the banner share one mechanism: an animator plays a clip with an
 * "alpha" curve, and AnimatorAlpha passes that value to the canvas group. The cracked glass has no
 * animation; its picture is drawn pixel by pixel on first use and then kept. The controllers are
 * also built once and reused, so a second Build makes new panels around the same assets.
 */
#include "content/scenes/BonusRoadPanels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/scenes/AnimatorAlpha.h"
#include "content/scenes/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/BonusRoadRun.h"
#include "game/PlayAudioOnEnable.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorTransition;

// The clips here and AnimatorAlpha meet through this curve name; a different spelling on either
// side would leave the panels at their starting alpha of zero.
constexpr const char* kAlpha = "alpha";
constexpr glm::vec4 kCoverColour{1.0f, 0.86f, 0.55f, 1.0f};
constexpr glm::vec4 kBannerBand{0.05f, 0.07f, 0.14f, 0.62f};
constexpr glm::vec4 kGlass{0.92f, 0.96f, 1.0f, 0.9f};

// The crack picture: the reference screen's shape, so it is not stretched on a phone.
constexpr int kCrackWidth = 300;
constexpr int kCrackHeight = 500;
constexpr int kCrackRays = 15;

// The transition starts from any state, so a trigger works whatever is playing; "TriClose" can cut
// into an opening fade that has not finished. The trigger is declared before the transition that
// names it.
void AddTriggered(AnimatorController& c, const char* trigger, const char* state) {
    c.AddTrigger(trigger);
    AnimatorTransition t;
    t.from = AnimatorController::kAnyState;
    t.to = state;
    t.conditions = {{trigger}};
    c.AddTransition(std::move(t));
}

// The active keys are added for the closing fade alone. The opening one does not touch the active
// flag, so the panel must already be switched on when it starts.
engine::AnimationClipPtr Fade(const char* name, float from, float to, bool hideAtEnd) {
    const float length = BonusRoadPanels::kCoverFadeSeconds;
    auto clip = std::make_shared<AnimationClip>(name, length, false);
    clip->AddPropertyKey(kAlpha, 0.0f, from).AddPropertyKey(kAlpha, length, to);
    clip->SetPropertyInterpolation(kAlpha, engine::Interpolation::Smooth);
    if (hideAtEnd) clip->AddActiveKey("", 0.0f, true).AddActiveKey("", length, false);
    return clip;
}

// One key in a looping clip keeps the alpha at 1 for as long as the state lasts.
engine::AnimationClipPtr Covered() {
    auto clip = std::make_shared<AnimationClip>(BonusRoadRun::kCoverShown, 1.0f, true);
    clip->AddPropertyKey(kAlpha, 0.0f, 1.0f);
    return clip;
}

// With a length of 2.2 seconds the banner is opaque from 0.15 to 1.85 and gone at 2.2. Its scale
// drops from 1.8 to 0.94 and settles at 1 by 0.32, which gives a small bounce. The fade-out is
// counted back from the end, so the length must stay above 0.5 seconds or the alpha keys fall out
// of order.
engine::AnimationClipPtr BannerRun() {
    const float end = BonusRoadPanels::kBannerSeconds;
    auto clip = std::make_shared<AnimationClip>(BonusRoadRun::kBannerClip, end, false);
    clip->AddPropertyKey(kAlpha, 0.0f, 0.0f)
        .AddPropertyKey(kAlpha, 0.15f, 1.0f)
        .AddPropertyKey(kAlpha, end - 0.35f, 1.0f)
        .AddPropertyKey(kAlpha, end, 0.0f)
        .AddScaleKey("", 0.0f, glm::vec3(1.8f, 1.8f, 1.0f))
        .AddScaleKey("", 0.2f, glm::vec3(0.94f, 0.94f, 1.0f))
        .AddScaleKey("", 0.32f, glm::vec3(1.0f))
        .AddScaleKey("", end, glm::vec3(1.0f))
        .SetInterpolation("", engine::Interpolation::Smooth)
        .AddActiveKey("", 0.0f, true)
        .AddActiveKey("", end, false);
    return clip;
}

// --- the crack picture ---------------------------------------------------------------------------

// Its own little generator: drawing the picture must not move the game's random sequence.
class Lcg {
  public:
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which serves as the generator's modulus.
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result runs from 0 up to, but not including,
        // 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

  private:
    // A fixed seed gives the same cracks on every start.
    uint32_t state_ = 20261223u;
};

// The colour stays white throughout and drawing changes alpha alone, so soft edges blend without a
// dark fringe.
class CrackCanvas {
  public:
    CrackCanvas() : rgba_(static_cast<size_t>(kCrackWidth * kCrackHeight) * 4, 255) {
        for (size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 0;
    }
    // A soft line of `width` pixels from a to b.
    void Line(glm::vec2 a, glm::vec2 b, float width, float alpha) {
        // The soft edge reaches half the width plus half a pixel, so a margin of one full width is
        // enough from width 1 upwards; the thinnest line drawn here is 1.2.
        const glm::vec2 lo = glm::min(a, b) - width, hi = glm::max(a, b) + width;
        const glm::vec2 d = b - a;
        // The floor avoids a division by zero when both ends coincide; the line then becomes a
        // dot.
        const float length2 = std::max(glm::dot(d, d), 1e-6f);
        // Clamping to the canvas cuts off the parts of long rays that run past its edges.
        for (int y = std::max(0, static_cast<int>(lo.y));
             y < std::min(kCrackHeight, static_cast<int>(hi.y) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(lo.x));
                 x < std::min(kCrackWidth, static_cast<int>(hi.x) + 1); ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Position of the nearest point along the segment; clamping it to the ends gives
                // round caps.
                const float t = std::clamp(glm::dot(p - a, d) / length2, 0.0f, 1.0f);
                const float distance = glm::length(p - (a + t * d));
                // For a width of 3.2 the pixel is fully covered up to 1.1 from the centre line and
                // fades to nothing at 2.1.
                Cover(x, y, std::clamp(width * 0.5f + 0.5f - distance, 0.0f, 1.0f) * alpha);
            }
    }
    engine::Sprite Sprite() const {
        engine::Sprite sprite;
        sprite.texture = std::make_shared<engine::Texture>(kCrackWidth, kCrackHeight, rgba_.data());
        return sprite;
    }

  private:
    void Cover(int x, int y, float coverage) {
        uint8_t& a = rgba_[static_cast<size_t>(y * kCrackWidth + x) * 4 + 3];
        // Keeps the stronger value instead of adding, so joints and crossings do not grow brighter
        // and drawing order does not matter. Coverage must lie in 0 to 1 to fit the byte; 0.95
        // becomes 242.
        a = std::max(a, static_cast<uint8_t>(coverage * 255.0f + 0.5f));
    }
    std::vector<uint8_t> rgba_;
};

// Rays that wander a little as they run out, and two broken rings joining them near the impact.
engine::Sprite DrawCracks() {
    CrackCanvas canvas;
    Lcg random;
    const glm::vec2 impact(kCrackWidth * 0.6f, kCrackHeight * 0.4f);
    std::vector<glm::vec2> ring1, ring2;
    for (int i = 0; i < kCrackRays; ++i) {
        // Rays are 24 degrees apart and shifted by up to 7.2 either way, so before they start to
        // wander neighbours are at least 9.6 degrees apart.
        float angle = (static_cast<float>(i) + random.Range(-0.3f, 0.3f)) * 6.2831853f / kCrackRays;
        glm::vec2 at = impact;
        const float reach = random.Range(180.0f, 420.0f);
        float width = 3.2f;
        // A ray advances in steps of 26 pixels: a reach of 180 takes seven steps, one close to 420
        // takes seventeen. The width shrinks by 0.2 a step and reaches its floor of 1.2 after ten.
        for (float run = 0.0f; run < reach; run += 26.0f) {
            angle += random.Range(-0.28f, 0.28f);
            const glm::vec2 next = at + 26.0f * glm::vec2(std::cos(angle), std::sin(angle));
            canvas.Line(at, next, width, 0.95f);
            // The rings take the ends of the first and third steps. The shortest reach is well
            // past 52, so every ray adds one point to each ring and both hold 15 points in ray
            // order.
            if (run < 26.0f) ring1.push_back(next);
            if (run >= 52.0f && run < 78.0f) ring2.push_back(next);
            at = next;
            width = std::max(1.2f, width - 0.2f);
        }
    }
    for (const auto* ring : {&ring1, &ring2})
        for (size_t i = 0; i < ring->size(); ++i)
            if (random.Next() < 0.8f) canvas.Line((*ring)[i], (*ring)[(i + 1) % ring->size()], 1.6f, 0.8f);
    return canvas.Sprite();
}

// --- the panels ----------------------------------------------------------------------------------

engine::GameObject* Faded(engine::GameObject* parent, const char* name, const UiRect& rect, glm::vec4 colour,
                          const engine::AnimatorControllerPtr& animation) {
    engine::Image* image = UiKit::Panel(parent, name, rect, colour, false);
    image->raycastTarget = false;
    engine::GameObject* panel = image->gameObject();
    // Starts transparent, so nothing shows before the animation has supplied an alpha.
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    panel->AddComponent<engine::Animator>()->SetController(animation);
    panel->AddComponent<AnimatorAlpha>();
    return panel;
}

void Cover(engine::GameObject* layer) {
    engine::GameObject* cover =
        Faded(layer, "panelBGEffectBonus", UiRect::Fill(), kCoverColour, BonusRoadPanels::CoverAnimation());
    cover->SetActive(false);
    Modules::panelBGEffectBonus = cover;
}

engine::Text* BannerLine(engine::GameObject* banner, const char* name, float y, int size) {
    UiKit::LabelSetup setup;
    setup.size = size;
    setup.localized = false;  // the bonus road writes it, in its own colour and face
    engine::Text* label = UiKit::Label(banner, name, UiRect::Centre({0.0f, y}, {440.0f, 70.0f}), setup);
    // Best fit with the maximum at the normal size lets a long line shrink but never grow.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = size;
    return label;
}

void Banner(engine::GameObject* layer) {
    // Transparent itself: the band behind the two lines carries the look.
    engine::GameObject* banner =
        Faded(layer, "panelTextEffectBonus", UiRect::Centre({0.0f, 150.0f}, {480.0f, 170.0f}),
              glm::vec4(0.0f), BonusRoadPanels::BannerAnimation());
    banner->AddComponent<PlayAudioOnEnable>();
    engine::Image* band = UiKit::Panel(banner, "Band", UiRect::Fill(10.0f), kBannerBand);
    band->raycastTarget = false;
    BannerLine(banner, "TextTop", 32.0f, 60);
    BannerLine(banner, "TextDown", -36.0f, 60);
    banner->SetActive(false);
    Modules::panelTextEffectBonus = banner;
}

void CrackedGlass(engine::GameObject* layer) {
    engine::Image* glass = UiKit::Panel(layer, "panelCrackGlass", UiRect::Fill(), kGlass, false);
    glass->sprite = BonusRoadPanels::CrackSprite();
    glass->raycastTarget = false;
    glass->gameObject()->SetActive(false);
    Modules::panelCrackGlass = glass->gameObject();
}

}  // namespace

void BonusRoadPanels::Build(engine::GameObject* layer) {
    // Without a layer the Modules pointers keep their earlier values; no panel is created.
    if (!layer) {
        engine::Log::Error("bonus road: no in-run layer to put its panels in");
        return;
    }
    CrackedGlass(layer);
    Banner(layer);
    // Last: it covers the banner and the glass as well.
    Cover(layer);
}

engine::AnimatorControllerPtr BonusRoadPanels::CoverAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>("BGEffectBonus");
        c->AddState("Idle");
        c->AddState("BGEffectBonusRoadOpen", Fade("BGEffectBonusRoadOpen", 0.0f, 1.0f, false));
        c->AddState(BonusRoadRun::kCoverShown, Covered());
        c->AddState("BGEffectBonusRoadClose", Fade("BGEffectBonusRoadClose", 1.0f, 0.0f, true));
        AddTriggered(*c, "TriOpen", "BGEffectBonusRoadOpen");
        AddTriggered(*c, "TriClose", "BGEffectBonusRoadClose");
        AnimatorTransition covered;
        covered.from = "BGEffectBonusRoadOpen";
        covered.to = BonusRoadRun::kCoverShown;
        // Leaves the opening fade when its clip has played through, without a trigger, so the
        // covered state begins once the alpha has reached 1.
        covered.hasExitTime = true;
        covered.exitTime = 1.0f;
        c->AddTransition(std::move(covered));
        return c;
    }();
    return controller;
}

// There are no triggers or transitions here, so the clip's state has to be started by name.
engine::AnimatorControllerPtr BonusRoadPanels::BannerAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<AnimatorController>("TextEffectBonus");
        c->AddState("Idle");
        c->AddState(BonusRoadRun::kBannerClip, BannerRun());
        return c;
    }();
    return controller;
}

// The first call pays for drawing the picture; later calls return the same sprite.
const engine::Sprite& BonusRoadPanels::CrackSprite() {
    static const engine::Sprite sprite = DrawCracks();
    return sprite;
}

}  // namespace Korvane::Dashvale
