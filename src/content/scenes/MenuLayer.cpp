/*
 * Assembles the main page's menu from UiKit nodes and connects it to two receivers: PageMainGame,
 * whose member functions answer the counters and the page buttons, and the MenuShell created here,
 * which answers play and language. Build makes the layer and the shell before it calls the
 * helpers, because they attach their parts to the layer and LanguageButton stores its flag and
 * text in the shell. Labels filled from elsewhere are built unlocalized, and their Text is stored
 * in the page or the shell. Each callback holds an engine::Ref and tests it first, so a press does
 * nothing once the Ref yields null.
 */
#include "content/scenes/MenuLayer.h"

#include "content/scenes/HudIcons.h"
#include "content/scenes/MenuShell.h"
#include "content/scenes/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PageMainGame.h"
#include "meta/AllLanguages.h"
#include "meta/MessageListLanguage.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kBoardBlue{0.30f, 0.75f, 1.0f, 1.0f};
constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.8f};
constexpr glm::vec4 kPillRim{1.0f, 1.0f, 1.0f, 0.45f};
// Also the inset from the left and right screen edges, so the corner parts sit equally far in both
// ways.
constexpr float kTopInset = 16.0f;
constexpr float kBarHeight = 56.0f;
constexpr float kSideWidth = 132.0f;
constexpr float kSideHeight = 56.0f;
constexpr float kSideTop = -262.0f;  // below the title
// The button height of 56 plus a gap of 10; change it together with kSideHeight.
constexpr float kSideStep = 66.0f;
// Three of these and two gaps of 12 take 3 * 142 + 24 = 450 of the 480-wide canvas.
constexpr float kBottomWidth = 142.0f;

struct CounterParts {
    engine::GameObject* pill = nullptr;
    engine::Text* count = nullptr;
};

// A counter pill that opens its dialog when pressed; the "+N" effect floats below it.
CounterParts Counter(engine::GameObject* layer, const char* name, float x, const engine::Sprite& icon,
                     glm::vec2 iconSize, glm::vec4 iconColor, std::function<void()> onPress) {
    // A light rim, as on the in-run pills, outlines the pill over any backdrop.
    engine::Image* pill =
        UiKit::Panel(layer, name, UiRect::At({0.0f, 1.0f}, {x, -kTopInset}, {118.0f, kBarHeight}), kPillRim);
    // The inset of 2 on each side is what leaves the rim colour visible.
    engine::Image* fill = UiKit::Panel(pill->gameObject(), "Fill", UiRect::Fill(2.0f), kPill);
    // The fill covers nearly the whole pill, so it must let the press through to the pill's own
    // object, which carries the button.
    fill->raycastTarget = false;
    auto* button = pill->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = fill;
    button->onClick.AddListener(std::move(onPress));
    auto* mark = UiKit::Node(pill->gameObject(), "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, iconSize))
                     ->AddComponent<engine::Image>();
    mark->sprite = icon;
    // Sliced drawing keeps border corners unstretched, which matters for the rounded sprite that
    // the skis counter squeezes into 34 by 16.
    mark->type = engine::Image::Type::Sliced;
    mark->color = iconColor;
    mark->raycastTarget = false;
    UiKit::LabelSetup count;
    count.text = "0";
    count.alignment = engine::TextAnchor::MiddleRight;
    count.localized = false;  // the page writes the count and sets the font
    engine::Text* label = UiKit::Label(pill->gameObject(), "Count", UiRect::Fill(), count);
    // The widest icon spans x 12 to 48, so text starting at 50 clears it; 118 - 50 - 14 = 54 units
    // remain for the digits.
    label->rectTransform()->SetOffsetMin({50.0f, 4.0f});
    label->rectTransform()->SetOffsetMax({-14.0f, -4.0f});
    return {pill->gameObject(), label};
}

}  // namespace

engine::GameObject* MenuLayer::Build(engine::GameObject* pages, MessageListLanguage* picker,
                                     PageMainGame& page) {
    engine::GameObject* container = UiKit::Node(pages, "containMainGame", UiRect::Fill());
    engine::GameObject* layer = UiKit::Node(container, "MenuLayer", UiRect::Fill());
    // The shell sits on a sibling of the layer, not inside it, so switching the layer off leaves
    // the shell active.
    auto* shell = UiKit::Node(container, "MainCamera", UiRect::Fill())->AddComponent<MenuShell>();
    shell->menuLayer = layer;
    shell->listLanguage = picker;
    Counters(layer, page);
    LanguageButton(layer, *shell);
    Title(layer);
    SideButtons(layer, page);
    BottomButtons(layer, page);
    UiKit::LabelSetup play;
    play.size = 34;
    play.localized = false;
    engine::Ref<MenuShell> self(shell);
    engine::Button* tap = UiKit::Button(
        layer, "ButtonTapToPlay", UiRect::At({0.5f, 0.0f}, {0.0f, 92.0f}, {300.0f, 68.0f}),
        UiKit::ButtonStyle::primary, play,
        [self] {
            if (MenuShell* s = self.get()) s->ClickPlayGame();
        },
        false);
    // UiKit::Button has to keep naming its label child "Text": here, in LanguageButton and in
    // PageButton the lookup result is used directly.
    page.textTapToPlay = tap->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
    return container;
}

void MenuLayer::Counters(engine::GameObject* layer, PageMainGame& page) {
    engine::Ref<PageMainGame> self(&page);
    const CounterParts keys =
        Counter(layer, "KeyCounter", kTopInset, HudIcons::Key(), {36.0f, 36.0f}, glm::vec4(1.0f), [self] {
            if (PageMainGame* p = self.get()) p->ButtonKeyMenuClick();
        });
    // A pill is 118 wide, so the step of 128 leaves a gap of 10 and this one spans x 144 to 262.
    const CounterParts skis = Counter(layer, "SkisCounter", kTopInset + 128.0f, UiSprites::Rounded(),
                                      {34.0f, 16.0f}, kBoardBlue, [self] {
                                          if (PageMainGame* p = self.get()) p->ButtonSkisMenuClick();
                                      });
    page.textTotalKeys = keys.count;
    page.parentKey = keys.pill;
    page.textTotalSkis = skis.count;
    page.parentSkis = skis.pill;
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
    // No sprite is set here; the shell receives the image and the text below to show the chosen
    // language.
    auto* flag = UiKit::Node(face, "Flag", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {42.0f, 28.0f}))
                     ->AddComponent<engine::Image>();
    flag->raycastTarget = false;
    shell.imageLanguage = flag;
    engine::GameObject* text = face->FindChild("Text");
    // The flag ends at 12 + 42 = 54, so the name starts 6 units after it.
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
    // Made before the title so that the title draws over it. The band is 3 units lower and the
    // position moves 3 to the right, which gives a diagonal shadow.
    UiKit::Label(layer, "TitleShadow", UiRect::TopBand(133.0f, 110.0f, 10.0f), shadow)
        ->rectTransform()
        ->anchoredPosition += glm::vec2(3.0f, 0.0f);
    // Copying the setup keeps text, font and size identical, so the two line up; only the colour
    // may differ.
    UiKit::LabelSetup title = shadow;
    title.color = UiStyle::kAccent;
    UiKit::Label(layer, "Title", UiRect::TopBand(130.0f, 110.0f, 10.0f), title);
}

engine::Text* MenuLayer::PageButton(engine::GameObject* layer, const char* name, const Place& place,
                                    UiKit::ButtonStyle style, PageMainGame& page, Action action,
                                    const char* key) {
    UiKit::LabelSetup label;
    label.size = 22;
    if (key)
        label.key = key;
    else
        label.localized = false;
    engine::Ref<PageMainGame> self(&page);
    // The page's buttons play the click themselves, as every operation of the page does.
    engine::Button* button = UiKit::Button(
        layer, name, UiRect::At(place.anchor, place.position, place.size), style, label,
        [self, action] {
            // The member pointer picks the operation: with &PageMainGame::ButtonShopClick this
            // calls p->ButtonShopClick().
            if (PageMainGame* p = self.get()) (p->*action)();
        },
        false);
    // A keyed label needs no filling by the page, so the caller gets null; ButtonInvite is the one
    // such button here.
    return key ? nullptr : button->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
}

void MenuLayer::SideButtons(engine::GameObject* layer, PageMainGame& page) {
    using Style = UiKit::ButtonStyle;
    const glm::vec2 size(kSideWidth, kSideHeight);
    // Rows count downwards from 0: row 0 starts 262 below the top edge, row 1 at 262 + 66 = 328.
    auto left = [&](int row) {
        return Place{{0.0f, 1.0f}, {kTopInset, kSideTop - kSideStep * static_cast<float>(row)}, size};
    };
    // Mirrors the left column: x is measured from the right edge, so the inset is negative.
    auto right = [&](int row) {
        return Place{{1.0f, 1.0f}, {-kTopInset, kSideTop - kSideStep * static_cast<float>(row)}, size};
    };
    page.textButMission = PageButton(layer, "ButtonMissions", left(0), Style::secondary, page,
                                     &PageMainGame::ButtonMissionsClick);
    page.textButChallenge = PageButton(layer, "ButtonChallenge", left(1), Style::secondary, page,
                                       &PageMainGame::ButtonChallengeClick);
    // Settings, rate and share sit in the row below the counters, with their dialogs.
    page.textButOnline =
        PageButton(layer, "ButtonOnline", right(0), Style::secondary, page, &PageMainGame::ButtonOnlineClick);
    PageButton(layer, "ButtonInvite", right(1), Style::secondary, page, &PageMainGame::ButtonInviteFacebook,
               "menuInvite");
}

void MenuLayer::BottomButtons(engine::GameObject* layer, PageMainGame& page) {
    using Style = UiKit::ButtonStyle;
    // The row reaches from 16 to 76 above the bottom edge, leaving 16 units below the play button,
    // which starts at 92.
    auto at = [](float x) { return Place{{0.5f, 0.0f}, {x, 16.0f}, {kBottomWidth, 60.0f}}; };
    // Button width plus a gap of 12, so the centres lie at -154, 0 and 154.
    const float step = kBottomWidth + 12.0f;
    page.textButHero =
        PageButton(layer, "ButtonHero", at(-step), Style::secondary, page, &PageMainGame::ButtonHeroClick);
    page.textButShop =
        PageButton(layer, "ButtonShop", at(0.0f), Style::secondary, page, &PageMainGame::ButtonShopClick);
    page.textButTopRun = PageButton(layer, "ButtonTopRun", at(step), Style::secondary, page,
                                    &PageMainGame::ButtonRankingClick);
}

}  // namespace Korvane::Dashvale
