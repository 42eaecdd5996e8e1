#include "content/scenes/RunHud.h"

#include <memory>

#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "game/PageMainGame.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.72f};
constexpr glm::vec4 kCoinGold{1.0f, 0.82f, 0.22f, 1.0f};
constexpr float kInset = 16.0f;
constexpr float kBarHeight = 56.0f;

UiKit::LabelSetup Number(const char* text, int size, engine::TextAnchor alignment) {
    UiKit::LabelSetup setup;
    setup.text = text;
    setup.size = size;
    setup.alignment = alignment;
    setup.localized = false;  // digits read the same in every language
    return setup;
}

engine::GameObject* Pill(engine::GameObject* layer, const char* name, const UiRect& rect) {
    engine::Image* pill = UiKit::Panel(layer, name, rect, kPill);
    pill->raycastTarget = false;  // the swipe area below keeps the finger
    return pill->gameObject();
}

void AddTriggered(engine::AnimatorController& c, const char* trigger, const char* from, const char* to) {
    c.AddTrigger(trigger);
    engine::AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = {{trigger}};
    c.AddTransition(std::move(t));
}

}  // namespace

engine::AnimatorControllerPtr RunHud::PageAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("PageMainGame");
        c->AddState("Idle");
        auto play = std::make_shared<engine::AnimationClip>("PagePlay", kPlayEventSeconds * 2.0f, false);
        play->AddEvent(kPlayEventSeconds, "StartMainGame");
        c->AddState("Play", play);
        AddTriggered(*c, "TriPlay", "Idle", "Play");
        AddTriggered(*c, "TriReset", engine::AnimatorController::kAnyState, "Idle");
        return c;
    }();
    return controller;
}

engine::TouchArea* RunHud::Build(engine::GameObject* containMainGame, PageMainGame& page) {
    engine::GameObject* layer = UiKit::Node(containMainGame, "containUIPlay", UiRect::Fill());
    // First child: drawn and hit below the buttons, so they keep their presses.
    auto* touch = UiKit::Node(layer, "TouchInput", UiRect::Fill())->AddComponent<engine::TouchArea>();
    TopBar(layer, page);
    ScoreToBeat(layer);
    page.containUIMenu = containMainGame->FindChild("MenuLayer");
    page.containUIPlay = layer;
    layer->SetActive(false);
    return touch;
}

void RunHud::TopBar(engine::GameObject* layer, PageMainGame& page) {
    engine::GameObject* score = Pill(layer, "Score", UiRect::At({1.0f, 1.0f}, {-kInset, -kInset}, {220.0f, kBarHeight}));
    Modules::textScorePlay =
        UiKit::Label(score, "TextScore", UiRect::Fill(8.0f), Number("0000000", 34, engine::TextAnchor::MiddleCenter));
    engine::GameObject* multiplier =
        Pill(layer, "XPoint", UiRect::At({1.0f, 1.0f}, {-kInset - 228.0f, -kInset}, {72.0f, kBarHeight}));
    engine::Text* xPoint =
        UiKit::Label(multiplier, "TextXPoint", UiRect::Fill(4.0f), Number("x1", 28, engine::TextAnchor::MiddleCenter));
    xPoint->color = UiStyle::kAccent;
    Modules::textXPointPlay = xPoint;

    engine::GameObject* coins =
        Pill(layer, "Coins", UiRect::At({1.0f, 1.0f}, {-kInset, -kInset - kBarHeight - 8.0f}, {150.0f, kBarHeight}));
    auto* coin = UiKit::Node(coins, "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {30.0f, 30.0f}))
                     ->AddComponent<engine::Image>();
    coin->sprite = UiSprites::Circle();
    coin->color = kCoinGold;
    coin->raycastTarget = false;
    engine::Text* count = UiKit::Label(coins, "TextCoin", UiRect::Fill(), Number("0", 30, engine::TextAnchor::MiddleRight));
    count->rectTransform()->SetOffsetMin({50.0f, 4.0f});
    count->rectTransform()->SetOffsetMax({-14.0f, -4.0f});
    Modules::textCoinPlay = count;

    engine::Ref<PageMainGame> self(&page);
    UiKit::Button(layer, "ButtonPause", UiRect::At({0.0f, 1.0f}, {kInset, -kInset}, {72.0f, 72.0f}),
                  UiKit::ButtonStyle::secondary, Number("II", 30, engine::TextAnchor::MiddleCenter), [self] {
                      if (PageMainGame* p = self.get()) p->ButtonPauseGameClick();
                  });
}

void RunHud::ScoreToBeat(engine::GameObject* layer) {
    engine::Image* marker = UiKit::Panel(
        layer, "panelHighScoreNow", UiRect::At({0.0f, 1.0f}, {kInset, -kInset - 72.0f - 12.0f}, {200.0f, 64.0f}), kPill);
    marker->raycastTarget = false;
    engine::GameObject* panel = marker->gameObject();
    auto* avatar = UiKit::Node(panel, "Avatar", UiRect::At({0.0f, 0.5f}, {8.0f, 0.0f}, {48.0f, 48.0f}))
                       ->AddComponent<engine::Image>();
    avatar->sprite = UiSprites::Circle();
    avatar->color = UiStyle::kSecondary;
    avatar->raycastTarget = false;
    UiKit::LabelSetup name;
    name.key = "playHighScore";
    name.size = 18;
    name.alignment = engine::TextAnchor::UpperLeft;
    engine::Text* title = UiKit::Label(panel, "TextHighScore", UiRect::Fill(), name);
    title->rectTransform()->SetOffsetMin({64.0f, 30.0f});
    title->rectTransform()->SetOffsetMax({-8.0f, -4.0f});
    engine::Text* missing =
        UiKit::Label(panel, "TextPoints", UiRect::Fill(), Number("0", 24, engine::TextAnchor::LowerLeft));
    missing->rectTransform()->SetOffsetMin({64.0f, 4.0f});
    missing->rectTransform()->SetOffsetMax({-8.0f, -30.0f});
    missing->color = UiStyle::kAccent;
    Modules::textHighScore = missing;
    Modules::panelHighScoreNow = panel;
    panel->SetActive(false);
}

}  // namespace Korvane::Dashvale
