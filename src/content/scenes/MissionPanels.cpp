#include "content/scenes/MissionPanels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "content/scenes/AnimatorAlpha.h"
#include "content/scenes/DialogAnimations.h"
#include "content/scenes/HudIcons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.72f};
// A mid tone between the two letter colours, so the yellow and the dark blue both stand out.
constexpr glm::vec4 kChallengeBack{0.42f, 0.52f, 0.64f, 0.94f};
constexpr float kInset = 16.0f;
// The top band of the 480-wide canvas is full: pause, multiplier and score in the first row; the
// score to beat (left, down to 164) and the coins (right, from x 314) in the second; the item
// buttons down the right edge from x 368; the timers in two columns left of them, their rows
// stacked up from 316 (the first two rows from 226 on). The runner's head stays below 335. The
// panels take the places left, so that none covers the runner, the others or the timers.
// The mission count: a card in the second row, between the score to beat and the coins.
constexpr glm::vec2 kMissionsAt{219.0f, 78.0f};
constexpr glm::vec2 kMissionsSize{92.0f, 84.0f};
// The challenge letters and, in their place, a reward: a band under the score to beat, above
// the timers, left of the item buttons.
constexpr float kBandTop = 168.0f;
constexpr glm::vec2 kBandSize{344.0f, 54.0f};
constexpr float kLetterWidth = 25.0f;  // twelve letters and their gaps fit the band
constexpr int kLetterSize = 32;
constexpr glm::vec2 kBonusSize{240.0f, 50.0f};

// --- reward icons, drawn once ------------------------------------------------------------------

constexpr int kIconSize = 96;
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.16f, 1.0f};
constexpr glm::vec4 kGoldDark{0.80f, 0.52f, 0.05f, 1.0f};
constexpr glm::vec4 kGoldLight{1.0f, 0.92f, 0.50f, 1.0f};
constexpr glm::vec4 kBoard{0.16f, 0.56f, 0.92f, 1.0f};
constexpr glm::vec4 kBoardDark{0.07f, 0.27f, 0.55f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A shape as its signed distance in icon pixels (negative inside) at a point of the icon,
// (0, 0) top-left to (1, 1) bottom-right.
using Shape = std::function<float(glm::vec2)>;
// One coloured shape of an icon. The order in a list is the painting order, so later layers cover
// earlier ones.
struct Layer {
    Shape shape;
    glm::vec4 color;
};

// Scaling by kIconSize turns fractions of the icon into pixels, which the one-pixel edge in Paint
// relies on: a radius of 0.44 gives -42.24 at the centre.
float Disc(glm::vec2 p, glm::vec2 centre, float radius) {
    return (glm::length(p - centre) - radius) * kIconSize;
}

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float round = 0.0f) {
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(round);
    return (glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round) *
           kIconSize;
}

// Turns the sampled point and not the shape, so the drawn shape appears turned the opposite way,
// counter-clockwise on the icon for positive degrees. At 45 degrees the key's bow, described at
// (0.26, 0.5), lands near (0.33, 0.67), at the lower left.
glm::vec2 Rotate(glm::vec2 p, glm::vec2 centre, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 d = p - centre;
    return centre + glm::vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
}

engine::Sprite Paint(const std::vector<Layer>& layers) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kIconSize * kIconSize) * 4, 0);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / kIconSize,
                              (static_cast<float>(y) + 0.5f) / kIconSize);
            glm::vec4 out(0.0f);
            for (const Layer& layer : layers) {
                const float cover = std::clamp(0.5f - layer.shape(p), 0.0f, 1.0f) * layer.color.a;
                const glm::vec3 rgb =
                    glm::vec3(layer.color) * cover + glm::vec3(out) * out.a * (1.0f - cover);
                const float a = cover + out.a * (1.0f - cover);
                out = a > 0.0f ? glm::vec4(rgb / a, a) : glm::vec4(0.0f);
            }
            uint8_t* pixel = &rgba[static_cast<size_t>(y * kIconSize + x) * 4];
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<uint8_t>(std::clamp(out[c], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(kIconSize, kIconSize, rgba.data());
    return sprite;
}

engine::Sprite CoinIcon() {
    const glm::vec2 c(0.5f);
    return Paint({{[c](glm::vec2 p) { return Disc(p, c, 0.44f); }, kGoldDark},
                  {[c](glm::vec2 p) { return Disc(p, c, 0.38f); }, kGold},
                  {[c](glm::vec2 p) {
                       return Box(p, c, {0.06f, 0.22f}, 0.03f);
                   },
                   kGoldDark},
                  {[](glm::vec2 p) {
                       return Disc(p, {0.36f, 0.32f}, 0.07f);
                   },
                   kGoldLight}});
}

// The larger of the two distances keeps only points inside the outer disc and outside the inner
// one. For radii 0.2 and 0.05 the centre gives max(-19.2, 4.8) = 4.8, which is outside, so the
// hole stays transparent.
float Ring(glm::vec2 p, glm::vec2 centre, float outer, float inner) {
    return std::max(Disc(p, centre, outer), -Disc(p, centre, inner));
}

engine::Sprite KeyIcon() {
    const glm::vec2 pivot(0.5f);
    const glm::vec2 bow(0.26f, 0.5f);
    auto turned = [pivot](glm::vec2 p) { return Rotate(p, pivot, 45.0f); };
    return Paint({{[turned, bow](glm::vec2 p) { return Ring(turned(p), bow, 0.2f, 0.05f); }, kGoldDark},
                  {[turned](glm::vec2 p) {
                       return Box(turned(p), {0.6f, 0.5f}, {0.3f, 0.06f});
                   },
                   kGoldDark},
                  {[turned](glm::vec2 p) {
                       return Box(turned(p), {0.78f, 0.62f}, {0.05f, 0.1f});
                   },
                   kGoldDark},
                  {[turned](glm::vec2 p) {
                       return Box(turned(p), {0.64f, 0.6f}, {0.04f, 0.08f});
                   },
                   kGoldDark},
                  {[turned, bow](glm::vec2 p) { return Ring(turned(p), bow, 0.15f, 0.08f); }, kGold},
                  {[turned](glm::vec2 p) {
                       return Box(turned(p), {0.6f, 0.5f}, {0.26f, 0.025f});
                   },
                   kGold}});
}

engine::Sprite HoverboardIcon() {
    const glm::vec2 c(0.5f);
    auto turned = [c](glm::vec2 p) { return Rotate(p, c, 30.0f); };
    return Paint({{[turned, c](glm::vec2 p) {
                       return Box(turned(p), c, {0.44f, 0.15f}, 0.15f);
                   },
                   kBoardDark},
                  {[turned, c](glm::vec2 p) {
                       return Box(turned(p), c, {0.4f, 0.11f}, 0.11f);
                   },
                   kBoard},
                  {[turned, c](glm::vec2 p) {
                       return Box(turned(p), c, {0.3f, 0.025f}, 0.02f);
                   },
                   kWhite},
                  {[turned](glm::vec2 p) {
                       return Disc(turned(p), {0.24f, 0.68f}, 0.06f);
                   },
                   kBoardDark},
                  {[turned](glm::vec2 p) {
                       return Disc(turned(p), {0.76f, 0.68f}, 0.06f);
                   },
                   kBoardDark}});
}

// --- panels ------------------------------------------------------------------------------------------

UiKit::LabelSetup Fixed(const char* text, int size, engine::TextAnchor alignment) {
    UiKit::LabelSetup setup;
    setup.text = text;
    setup.size = size;
    setup.alignment = alignment;
    setup.localized = false;  // counts, letters and amounts; the title is set with its font
    return setup;
}

// No sprite is set here; preserveAspect keeps one assigned later from being stretched to the rect.
engine::Image* Picture(engine::GameObject* parent, const char* name, const UiRect& rect) {
    auto* image = UiKit::Node(parent, name, rect)->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::AnimatorControllerPtr BonusAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        const float end = MissionPanels::kBonusSeconds;
        auto clip = std::make_shared<engine::AnimationClip>("BonusShow", end, false);
        clip->AddScaleKey("", 0.0f, glm::vec3(0.5f, 0.5f, 1.0f))
            .AddScaleKey("", 0.18f, glm::vec3(1.08f, 1.08f, 1.0f))
            .AddScaleKey("", 0.3f, glm::vec3(1.0f))
            .SetInterpolation("", engine::Interpolation::Smooth)
            .AddPropertyKey(DialogAnimations::kAlpha, 0.0f, 0.0f)
            .AddPropertyKey(DialogAnimations::kAlpha, 0.12f, 1.0f)
            .AddPropertyKey(DialogAnimations::kAlpha, end - 0.35f, 1.0f)
            .AddPropertyKey(DialogAnimations::kAlpha, end, 0.0f)
            // The clip's end is what hides the panel.
            .AddActiveKey("", 0.0f, true)
            .AddActiveKey("", end, false);
        auto c = std::make_shared<engine::AnimatorController>("BonusPanel");
        c->AddState("Show", clip);
        return c;
    }();
    return controller;
}

}  // namespace

const std::vector<engine::Sprite>& MissionPanels::BonusIcons() {
    // Head starts and score boosters look as they do on the run's item buttons.
    static const std::vector<engine::Sprite> icons{CoinIcon(), KeyIcon(), HoverboardIcon(),
                                                   HudIcons::HeadStart(), HudIcons::ScoreBooster()};
    return icons;
}

void MissionPanels::Build(engine::GameObject* layer) {
    if (!layer) return;
    Modules::listIconBonus = BonusIcons();
    Missions(layer);
    Challenge(layer);
    Bonus(layer);
}

void MissionPanels::Missions(engine::GameObject* layer) {
    engine::Image* back =
        UiKit::Panel(layer, "panelMissions",
                     UiRect::At({0.0f, 1.0f}, {kMissionsAt.x, -kMissionsAt.y}, kMissionsSize), kPill);
    back->raycastTarget = false;
    engine::GameObject* panel = back->gameObject();
    Picture(panel, "IconMissions", UiRect::At({0.5f, 1.0f}, {0.0f, -6.0f}, {40.0f, 40.0f}));
    UiKit::Label(panel, "TextMissions",
                 UiRect::At({0.5f, 0.0f}, {0.0f, 4.0f}, {kMissionsSize.x - 8.0f, 32.0f}),
                 Fixed("0/0", 26, engine::TextAnchor::MiddleCenter));
    Modules::panelMissions = panel;
    panel->SetActive(false);
}

void MissionPanels::Challenge(engine::GameObject* layer) {
    engine::Image* back = UiKit::Panel(
        layer, "panelChallenge", UiRect::At({0.0f, 1.0f}, {kInset, -kBandTop}, kBandSize), kChallengeBack);
    back->raycastTarget = false;
    engine::GameObject* panel = back->gameObject();
    engine::GameObject* content = UiKit::Node(panel, "Content", UiRect::Fill(6.0f));
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->spacing = 2.0f;
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = true;
    engine::Text* letter = UiKit::Label(content, "Text", UiRect::Fill(),
                                        Fixed("A", kLetterSize, engine::TextAnchor::MiddleCenter));
    auto* size = letter->gameObject()->AddComponent<engine::LayoutElement>();
    size->preferredWidth = kLetterWidth;
    size->flexibleWidth = 0.0f;
    letter->gameObject()->SetActive(false);
    Modules::panelChallenge = panel;
    panel->SetActive(false);
}

void MissionPanels::Bonus(engine::GameObject* layer) {
    // Centred in the challenge band, whose letters it replaces while it shows; it pops from its middle.
    UiRect place =
        UiRect::At({0.0f, 1.0f}, {kInset + kBandSize.x * 0.5f, -kBandTop - kBandSize.y * 0.5f}, kBonusSize);
    place.pivot = glm::vec2(0.5f);
    engine::GameObject* panel = UiKit::Node(layer, "panelBonus", place);
    panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<engine::Animator>()->SetController(BonusAnimation());
    panel->AddComponent<AnimatorAlpha>();
    UiKit::Panel(panel, "Glow", UiRect::Fill(), UiStyle::kPanel)->raycastTarget = false;
    engine::GameObject* content = UiKit::Node(panel, "Content", UiRect::Fill(4.0f));
    Picture(content, "Icon", UiRect::At({0.0f, 0.5f}, {8.0f, 0.0f}, {40.0f, 40.0f}));
    engine::Text* value =
        UiKit::Label(content, "TextValue", UiRect::At({0.0f, 0.5f}, {54.0f, 0.0f}, {96.0f, 40.0f}),
                     Fixed("x0", 30, engine::TextAnchor::MiddleLeft));
    value->color = UiStyle::kAccent;
    engine::Text* title =
        UiKit::Label(content, "TextTitle", UiRect::At({1.0f, 0.5f}, {-4.0f, 0.0f}, {80.0f, 40.0f}),
                     Fixed("", 18, engine::TextAnchor::MiddleRight));
    title->gameObject()->SetActive(false);
    Modules::panelBonus = panel;
    panel->SetActive(false);
}

}  // namespace Korvane::Dashvale
