#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "content/scenes/UiKit.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace Korvane::Dashvale {

// Pieces the full pages (shop, characters, mystery boxes) share: labels their page fills, the
// gold coin, pictures, and the counter pills of their top bar.
class PageParts {
  public:
    PageParts() = delete;

    static constexpr glm::vec4 kCoinGold{1.0f, 0.80f, 0.16f, 1.0f};
    static constexpr glm::vec4 kCoinRim{0.78f, 0.52f, 0.05f, 1.0f};
    static constexpr glm::vec4 kBoardBlue{0.30f, 0.75f, 1.0f, 1.0f};
    static constexpr float kTopBar = 56.0f;

    // A label whose page sets text and font in the current language.
    static UiKit::LabelSetup PageText(int size, glm::vec4 color = UiStyle::kText,
                                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    static engine::Image* Icon(engine::GameObject* parent, const char* name, const UiRect& rect,
                               const engine::Sprite& sprite, glm::vec4 color = glm::vec4(1.0f));
    // A gold coin: a rim and a lighter face.
    static void Coin(engine::GameObject* parent, const UiRect& rect);
    // A dark pill with its icon (drawn by `icon`) on the left and the count on the right; the
    // count's label.
    static engine::Text* CounterPill(engine::GameObject* bar, const char* name, const UiRect& rect,
                                     const std::function<void(engine::GameObject*)>& icon);
    // The usual coin and key pills at the left of a top bar.
    static engine::Text* CoinPill(engine::GameObject* bar, float x = 0.0f);
    static engine::Text* KeyPill(engine::GameObject* bar, float x = 160.0f);
};

}  // namespace Korvane::Dashvale
