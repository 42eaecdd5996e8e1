#include "content/scenes/MenuLayer.h"

#include "content/scenes/MenuShell.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/MessageListLanguage.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kKeyGold{1.0f, 0.82f, 0.22f, 1.0f};
constexpr glm::vec4 kBoardBlue{0.30f, 0.75f, 1.0f, 1.0f};
constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.72f};
constexpr float kTopInset = 16.0f;
constexpr float kBarHeight = 56.0f;

engine::Text* Counter(engine::GameObject* layer, const char* name, float x, const engine::Sprite& icon,
                      glm::vec2 iconSize, glm::vec4 iconColor) {
    engine::Image* pill =
        UiKit::Panel(layer, name, UiRect::At({0.0f, 1.0f}, {x, -kTopInset}, {118.0f, kBarHeight}), kPill);
    pill->raycastTarget = false;
    auto* mark = UiKit::Node(pill->gameObject(), "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, iconSize))
                     ->AddComponent<engine::Image>();
    mark->sprite = icon;
    mark->type = engine::Image::Type::Sliced;
    mark->color = iconColor;
    mark->raycastTarget = false;
    UiKit::LabelSetup count;
    count.text = "0";
    count.alignment = engine::TextAnchor::MiddleRight;
    engine::Text* label = UiKit::Label(pill->gameObject(), "Count", UiRect::Fill(), count);
    label->rectTransform()->SetOffsetMin({50.0f, 4.0f});
    label->rectTransform()->SetOffsetMax({-14.0f, -4.0f});
    return label;
}

}  // namespace

engine::GameObject* MenuLayer::Build(engine::GameObject* pages, MessageListLanguage* picker) {
    engine::GameObject* container = UiKit::Node(pages, "containMainGame", UiRect::Fill());
    engine::GameObject* layer = UiKit::Node(container, "MenuLayer", UiRect::Fill());
    auto* shell = UiKit::Node(container, "MainCamera", UiRect::Fill())->AddComponent<MenuShell>();
    shell->menuLayer = layer;
    shell->listLanguage = picker;
    Counters(layer, *shell);
    LanguageButton(layer, *shell);
    Title(layer);
    UiKit::LabelSetup play;
    play.key = "menuTapToPlay";
    play.size = 36;
    engine::Ref<MenuShell> self(shell);
    UiKit::Button(
        layer, "ButtonTapToPlay", UiRect::At({0.5f, 0.0f}, {0.0f, 140.0f}, {340.0f, 88.0f}),
        UiKit::ButtonStyle::primary, play,
        [self] {
            if (MenuShell* s = self.get()) s->ClickPlayGame();
        },
        false);
    return container;
}

void MenuLayer::Counters(engine::GameObject* layer, MenuShell& shell) {
    shell.textKeys = Counter(layer, "KeyCounter", kTopInset, UiSprites::Circle(), {30.0f, 30.0f}, kKeyGold);
    shell.textSkis =
        Counter(layer, "SkisCounter", kTopInset + 128.0f, UiSprites::Rounded(), {34.0f, 16.0f}, kBoardBlue);
}

void MenuLayer::LanguageButton(engine::GameObject* layer, MenuShell& shell) {
    UiKit::LabelSetup name;
    name.size = 24;
    name.localized = false;
    engine::Ref<MenuShell> self(&shell);
    engine::Button* button = UiKit::Button(
        layer, "ButtonLanguage", UiRect::At({1.0f, 1.0f}, {-kTopInset, -kTopInset}, {176.0f, kBarHeight}),
        UiKit::ButtonStyle::secondary, name, [self] {
            if (MenuShell* s = self.get()) s->ClickLanguage();
        });
    engine::GameObject* face = button->gameObject();
    auto* flag = UiKit::Node(face, "Flag", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {42.0f, 28.0f}))
                     ->AddComponent<engine::Image>();
    flag->raycastTarget = false;
    shell.imageLanguage = flag;
    engine::GameObject* text = face->FindChild("Text");
    text->GetComponent<engine::RectTransform>()->SetOffsetMin({60.0f, 6.0f});
    shell.textLanguage = text->GetComponent<engine::Text>();
}

void MenuLayer::Title(engine::GameObject* layer) {
    UiKit::LabelSetup shadow;
    shadow.text = std::string(AllLanguages::gameName);
    shadow.fixedFont =
        engine::FontLibrary::Instance().Get(engine::FontScript::Latin, engine::FontWeight::Bold);
    shadow.size = 80;
    shadow.color = {0.30f, 0.12f, 0.05f, 0.55f};
    UiKit::Label(layer, "TitleShadow", UiRect::TopBand(133.0f, 110.0f, 10.0f), shadow)
        ->rectTransform()
        ->anchoredPosition += glm::vec2(3.0f, 0.0f);
    UiKit::LabelSetup title = shadow;
    title.color = UiStyle::kAccent;
    UiKit::Label(layer, "Title", UiRect::TopBand(130.0f, 110.0f, 10.0f), title);
}

}  // namespace Korvane::Dashvale
