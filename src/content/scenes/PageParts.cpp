/*
 * Supplies the non-template half of the building blocks for full pages: the hidden container, text
 * settings, pictures, counter pills, buttons and bottom-bar slots. The templates in the header
 * call the private helpers here, Shell through ShellNode and BottomBar through BottomBarNode,
 * BarSlotRect and PivotLeft. CounterPill and Button give their labels back to the page, which
 * writes the text itself.
 */
#include "content/scenes/PageParts.h"

#include <string>
#include <utility>

#include "content/scenes/HudIcons.h"
#include "content/scenes/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.8f};
constexpr glm::vec4 kPillRim{1.0f, 1.0f, 1.0f, 0.45f};
constexpr float kBarWidth = 448.0f;
constexpr float kBarHeight = 60.0f;
constexpr float kBarGap = 10.0f;

}  // namespace

engine::GameObject* PageParts::ShellNode(engine::GameObject* pages, const char* name, bool background) {
    engine::GameObject* container = UiKit::Node(pages, name, UiRect::Fill());
    // Hidden before Shell adds the page component, so that the component has its container and
    // dialog layer by the time the page is opened.
    container->SetActive(false);
    // Made first, so that whatever the page adds later is drawn over it.
    if (background) UiKit::Panel(container, "Background", UiRect::Fill(), UiStyle::kPanel, false);
    return container;
}

// Turns localization off, since the page writes these labels itself. The text is left untouched
// for the caller to set, as the mystery box does with its "?".
UiKit::LabelSetup PageParts::PageText(int size, glm::vec4 color, engine::TextAnchor alignment) {
    UiKit::LabelSetup setup;
    setup.localized = false;
    setup.size = size;
    setup.color = color;
    setup.alignment = alignment;
    return setup;
}

engine::Image* PageParts::Icon(engine::GameObject* parent, const char* name, const UiRect& rect,
                               const engine::Sprite& sprite, glm::vec4 color) {
    auto* image = UiKit::Node(parent, name, rect)->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    // Pictures often lie on buttons and pills; they must not catch the press meant for what is
    // under them.
    image->raycastTarget = false;
    return image;
}

void PageParts::Coin(engine::GameObject* parent, const UiRect& rect) {
    engine::Image* rim = Icon(parent, "Coin", rect, UiSprites::Circle(), kCoinRim);
    // The rim is 14% of the coin's width on each side: a 34-unit coin gets about 4.8 and a face of
    // about 24.5. The rect therefore needs a real size, not just a fill.
    Icon(rim->gameObject(), "Face", UiRect::Fill(rect.size.x * 0.14f), UiSprites::Circle(), kCoinGold);
}

engine::Text* PageParts::CounterPill(engine::GameObject* bar, const char* name, const UiRect& rect,
                                     const std::function<void(engine::GameObject*)>& icon) {
    engine::Image* pill = UiKit::Panel(bar, name, rect, kPillRim);
    // The inset of 2 lets the lighter panel behind show as a thin rim.
    UiKit::Panel(pill->gameObject(), "Fill", UiRect::Fill(2.0f), kPill)->raycastTarget = false;
    // Called once, right here, and not kept, so it may capture locals by reference. It must not be
    // empty: calling an empty std::function throws.
    icon(pill->gameObject());
    engine::Text* count =
        UiKit::Label(pill->gameObject(), "Count", UiRect::Fill(),
                     PageText(UiStyle::kLabelSize, UiStyle::kText, engine::TextAnchor::MiddleRight));
    // A named string: GCC 12 misreads a literal assigned here as an overlapping copy.
    static const std::string kZero = "0";
    count->text = kZero;
    // Keeps 50 units free on the left for the icon and 14 on the right, so a 150-wide pill has 86
    // for its digits and a 118-wide one 54. The upper offsets are negative because they are
    // measured from the top right corner.
    count->rectTransform()->SetOffsetMin({50.0f, 4.0f});
    count->rectTransform()->SetOffsetMax({-14.0f, -4.0f});
    return count;
}

engine::Text* PageParts::CoinPill(engine::GameObject* bar, float x) {
    return CounterPill(bar, "CoinCounter", UiRect::At({0.0f, 0.5f}, {x, 0.0f}, {150.0f, kTopBar}),
                       [](engine::GameObject* pill) {
                           Coin(pill, UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {34.0f, 34.0f}));
                       });
}

engine::Text* PageParts::KeyPill(engine::GameObject* bar, float x) {
    return CounterPill(
        bar, "KeyCounter", UiRect::At({0.0f, 0.5f}, {x, 0.0f}, {118.0f, kTopBar}),
        [](engine::GameObject* pill) {
            Icon(pill, "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {36.0f, 36.0f}), HudIcons::Key());
        });
}

engine::Button* PageParts::Button(engine::GameObject* parent, const char* name, const UiRect& rect,
                                  UiKit::ButtonStyle style, int size, std::function<void()> onClick,
                                  engine::Text** label) {
    engine::Button* button =
        UiKit::Button(parent, name, rect, style, PageText(size), std::move(onClick), false);
    // Relies on the button keeping its label in a child named "Text"; the child is looked up only
    // when the caller asks for the label.
    if (label) *label = button->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    return button;
}

engine::GameObject* PageParts::BottomBarNode(engine::GameObject* container) {
    return UiKit::Node(container, "BottomBar",
                       UiRect::At({0.5f, 0.0f}, {0.0f, 16.0f}, {kBarWidth, kBarHeight}));
}

UiRect PageParts::BarSlotRect(int slot) {
    // Three buttons and two gaps fill the bar: (448 - 20) / 3 is about 142.7, so the slots start
    // at 0, 152.7 and 305.3 and the last ends at 448.
    const float width = (kBarWidth - 2.0f * kBarGap) / 3.0f;
    return UiRect::At({0.0f, 0.5f}, {static_cast<float>(slot) * (width + kBarGap), 0.0f},
                      {width, kBarHeight});
}

void PageParts::PivotLeft(engine::Button* button) {
    // BarSlotRect gives left edges, so the pivot must be there too; with a centred pivot the first
    // button would stick out of the bar by half its width, about 71 units.
    button->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
}

}  // namespace Korvane::Dashvale
