/*
 * Builds the waiting indicator in code, textures included, so it needs no prefab or image file.
 * Build creates a canvas, a full-size template cell under it and, through BuildContent, a panel
 * with a turning ring and a label. The two sprite functions compute white pixels whose alpha
 * carries the shape, and the Image colours tint them. Object names and the order of creation
 * matter, because WaittingUI finds the template and label by name.
 */
#include "deposit/WaittingUIBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "deposit/ImageSpiner.h"
#include "deposit/WaittingUI.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace NetWork {
namespace {

// Must exceed twice the corner radius: 48 - 2 * 16 leaves a 16-pixel middle for the sliced panel
// to stretch.
constexpr int kPanelTextureSize = 48;
constexpr float kPanelCornerRadius = 16.0f;
constexpr int kRingTextureSize = 64;
// Half the texture is 32 pixels, so a radius of 30 leaves a 2-pixel margin and the soft edge is
// not cut off.
constexpr float kRingOuterRadius = 30.0f;
constexpr float kRingWidth = 7.0f;
constexpr float kRingGapDegrees = 60.0f;

constexpr glm::vec4 kBlockerColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kPanelColor{0.12f, 0.13f, 0.16f, 0.94f};
constexpr glm::vec4 kRingColor{0.0f, 0.87f, 0.80f, 1.0f};
constexpr glm::vec2 kPanelSize{240.0f, 170.0f};

using Pixels = std::vector<unsigned char>;

void PutWhite(Pixels& rgba, int index, float alpha) {
    // The clamp lets callers pass raw distances outside 0 to 1; 0.5 becomes 127.5 and rounds to
    // 128.
    const auto a = static_cast<unsigned char>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    rgba[static_cast<size_t>(index) * 4 + 0] = 255;
    rgba[static_cast<size_t>(index) * 4 + 1] = 255;
    rgba[static_cast<size_t>(index) * 4 + 2] = 255;
    rgba[static_cast<size_t>(index) * 4 + 3] = a;
}

// White square with anti-aliased round corners; drawn sliced, the corners keep their radius.
engine::Sprite RoundedPanelSprite() {
    const int n = kPanelTextureSize;
    const float r = kPanelCornerRadius;
    Pixels rgba(static_cast<size_t>(n * n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Adding 0.5 samples the pixel at its centre, which keeps the four corners symmetric.
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The nearest point of the inner square, 16 to 32 on both axes. Its distance to p is
            // measured from the arc's centre in a corner and straight to the side elsewhere.
            const glm::vec2 inner = glm::clamp(p, glm::vec2(r), glm::vec2(static_cast<float>(n) - r));
            // Alpha falls from 1 to 0 over one pixel around the radius: distance 15.5 gives 1, 16
            // gives 0.5 and 16.5 gives 0. The corner pixel lies about 21.9 away and ends up clear.
            PutWhite(rgba, y * n + x, r + 0.5f - glm::length(p - inner));
        }
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(n, n, rgba.data());
    // The slice border equals the corner radius, so the whole arc lies in the unstretched corners.
    sprite.border = glm::vec4(r);
    return sprite;
}

// An open ring whose tail fades out, so its turning reads as motion.
engine::Sprite SpinnerRingSprite() {
    const int n = kRingTextureSize;
    const float c = static_cast<float>(n) * 0.5f;
    Pixels rgba(static_cast<size_t>(n * n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // y is flipped, so that angles grow counterclockwise with row 0 taken as the top.
            const glm::vec2 d(static_cast<float>(x) + 0.5f - c, c - static_cast<float>(y) - 0.5f);
            const float radius = glm::length(d);
            // Distance to the nearer rim of the band from 23 to 30, negative outside it. A radius
            // of 30 gives 0, which the half added below turns into alpha 0.5.
            const float edge = std::min(kRingOuterRadius - radius, radius - (kRingOuterRadius - kRingWidth));
            float degrees = glm::degrees(std::atan2(d.y, d.x));
            // atan2 answers from -180 to 180; the shift gives one run from 0 to 360 for the fade.
            if (degrees < 0.0f) degrees += 360.0f;
            // Opacity along the ring: 0 up to 60 degrees, which makes the gap, then rising evenly,
            // so 210 degrees gives 150 / 300 = 0.5.
            const float along = std::max(0.0f, degrees - kRingGapDegrees) / (360.0f - kRingGapDegrees);
            PutWhite(rgba, y * n + x, std::clamp(edge + 0.5f, 0.0f, 1.0f) * along);
        }
    engine::Sprite sprite;
    sprite.texture = std::make_shared<engine::Texture>(n, n, rgba.data());
    return sprite;
}

engine::RectTransform* CentredRect(engine::GameObject* object, glm::vec2 position, glm::vec2 size) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

void BuildContent(engine::GameObject* cell) {
    engine::GameObject* content = engine::GameObject::Create("Content", cell);
    CentredRect(content, {0.0f, 0.0f}, kPanelSize);
    auto* panel = content->AddComponent<engine::Image>();
    panel->sprite = RoundedPanelSprite();
    panel->type = engine::Image::Type::Sliced;
    panel->color = kPanelColor;

    engine::GameObject* spinner = engine::GameObject::Create("Spinner", content);
    // Heights count from the panel's centre: the ring spans -8 to 56 and the label below it -72 to
    // -28, which leaves 20 units between them.
    CentredRect(spinner, {0.0f, 24.0f}, {64.0f, 64.0f});
    auto* ring = spinner->AddComponent<engine::Image>();
    ring->sprite = SpinnerRingSprite();
    ring->color = kRingColor;
    ring->raycastTarget = false;
    spinner->AddComponent<ImageSpiner>();

    // The names "Content" and "Text" together form WaittingUI::kLabelPath; renaming either leaves
    // cells without a label.
    engine::GameObject* label = engine::GameObject::Create("Text", content);
    CentredRect(label, {0.0f, -50.0f}, {kPanelSize.x - 20.0f, 44.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 22;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Long descriptions shrink from size 22 down to 14 to fit the 220 by 44 box.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 14;
    text->resizeTextMaxSize = 22;
    text->raycastTarget = false;
}

}  // namespace

WaittingUI* WaittingUIBuilder::Build() {
    // A second call returns the existing indicator, so repeated builds do not stack canvases.
    if (WaittingUI::Instance) return WaittingUI::Instance;
    engine::GameObject* root = engine::GameObject::Create("WaittingUI");
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;

    engine::GameObject* cell = engine::GameObject::Create(WaittingUI::kCellTempName, root);
    cell->AddComponent<engine::RectTransform>()->StretchToParent();
    // The blocker: its graphic swallows presses on whatever page the cell covers.
    cell->AddComponent<engine::Image>()->color = kBlockerColor;
    BuildContent(cell);

    // Added last, because its _OnCreated looks for the template child, which must exist by then.
    return root->AddComponent<WaittingUI>();
}

}  // namespace NetWork
