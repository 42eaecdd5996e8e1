#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace Korvane::Dashvale {

// Pieces the full pages (shop, characters, results, mystery boxes) share: labels their page
// fills, the gold coin, pictures, the counter pills of their top bar, their buttons and the
// three-button bar at their foot.
class PageParts {
  public:
    PageParts() = delete;

    // Told each bottom-bar label and its text key, so that the page can set it in the language.
    using KeepLabel = std::function<void(engine::Text* label, const char* key)>;
    // One button of a bottom bar: its object name, text key, look and what it calls on the page.
    template <class Page>
    struct BarEntry {
        const char* name;
        const char* key;
        UiKit::ButtonStyle style;
        void (Page::*action)();
    };

    static constexpr glm::vec4 kCoinGold{1.0f, 0.80f, 0.16f, 1.0f};
    static constexpr glm::vec4 kCoinRim{0.78f, 0.52f, 0.05f, 1.0f};
    static constexpr glm::vec4 kBoardBlue{0.30f, 0.75f, 1.0f, 1.0f};
    static constexpr float kTopBar = 56.0f;

    // A full page: its container `name` under `pages`, hidden until opened, with a background
    // when asked, and the page component on its "MainCamera" child, told its container and the
    // dialog layer; returns the page component.
    template <class Page>
    static Page* Shell(engine::GameObject* pages, const char* name, engine::GameObject* dialogLayer,
                       bool background = true) {
        engine::GameObject* container = ShellNode(pages, name, background);
        auto* page = UiKit::Node(container, "MainCamera", UiRect::Fill())->AddComponent<Page>();
        page->container = container;
        page->dialogLayer = dialogLayer;
        return page;
    }
    // The tabs of a page are lit as the primary button and unlit as the secondary one.
    template <class Page>
    static void TabColors(Page& page) {
        page.colorTabOn = UiKit::ButtonColor(UiKit::ButtonStyle::primary);
        page.colorTabTextOn = UiKit::ButtonTextColor(UiKit::ButtonStyle::primary);
        page.colorTabOff = UiKit::ButtonColor(UiKit::ButtonStyle::secondary);
        page.colorTabTextOff = UiKit::ButtonTextColor(UiKit::ButtonStyle::secondary);
    }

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

    // A button whose label the page fills; `label`, when given, receives it.
    static engine::Button* Button(engine::GameObject* parent, const char* name, const UiRect& rect,
                                  UiKit::ButtonStyle style, int size, std::function<void()> onClick,
                                  engine::Text** label = nullptr);
    // The same, calling `action` (a member function, or anything called with the page) on the
    // page while it is alive: a press after the page is gone does nothing.
    template <class Page, class Action>
    static engine::Button* PageButton(engine::GameObject* parent, const char* name, const UiRect& rect,
                                      UiKit::ButtonStyle style, int size, Page& page, Action action,
                                      engine::Text** label = nullptr) {
        engine::Ref<Page> self(&page);
        return Button(
            parent, name, rect, style, size,
            [self, action] {
                if (Page* p = self.get()) std::invoke(action, *p);
            },
            label);
    }
    // "BottomBar" along the foot of `container`: three buttons side by side, left to right.
    template <class Page>
    static void BottomBar(engine::GameObject* container, Page& page, const BarEntry<Page> (&entries)[3],
                          const KeepLabel& keep) {
        engine::GameObject* bar = BottomBarNode(container);
        for (int slot = 0; slot < 3; ++slot) {
            engine::Text* label = nullptr;
            PivotLeft(PageButton(bar, entries[slot].name, BarSlotRect(slot), entries[slot].style,
                                 kBarTextSize, page, entries[slot].action, &label));
            keep(label, entries[slot].key);
        }
    }

  private:
    static constexpr int kBarTextSize = 24;
    static engine::GameObject* ShellNode(engine::GameObject* pages, const char* name, bool background);
    static engine::GameObject* BottomBarNode(engine::GameObject* container);
    static UiRect BarSlotRect(int slot);
    // Bar slots are placed by their left edge.
    static void PivotLeft(engine::Button* button);
};

}  // namespace Korvane::Dashvale
