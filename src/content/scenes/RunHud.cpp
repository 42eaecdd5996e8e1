/*
 * Builds the widget tree shown during a run, and the animations of the page and its item buttons.
 * Build makes one layer, lets each helper add its part, and hides the layer at the end. The order
 * of the helpers is the drawing order, so later parts lie over earlier ones. What the game updates
 * while running is handed over through static fields in Modules, and what the page itself controls
 * through fields of the page. The item buttons are made as one hidden template with its own
 * animator and click handler, ready to be copied.
 */
#include "content/scenes/RunHud.h"

#include <memory>

#include "content/scenes/HudIcons.h"
#include "content/scenes/ItemPanels.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "game/ButtonItemBuy.h"
#include "game/PageMainGame.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kPill{0.05f, 0.07f, 0.14f, 0.8f};
constexpr glm::vec4 kPillRim{1.0f, 1.0f, 1.0f, 0.45f};
constexpr glm::vec4 kCoinGold{1.0f, 0.82f, 0.22f, 1.0f};
constexpr float kInset = 16.0f;
constexpr float kBarHeight = 56.0f;
constexpr float kItemOpenSeconds = 0.2f;
constexpr float kItemCloseSeconds = 0.18f;
// Item buttons hang in the top band at the right, under the coins: the runner moves over the
// whole lower part of the picture (the camera's lag in lane changes, jumps and take-offs), and
// only the band above the horizon stays clear of it.
constexpr float kItemButtonsTop = 144.0f;

UiKit::LabelSetup Number(const char* text, int size, engine::TextAnchor alignment) {
    UiKit::LabelSetup setup;
    setup.text = text;
    setup.size = size;
    setup.alignment = alignment;
    setup.localized = false;  // digits read the same in every language
    return setup;
}

// Returns the rim, not the fill: what a caller adds to it comes after "Fill" among the children
// and is drawn on top. The fill is inset by 2, which is the width of rim that stays visible.
engine::GameObject* Pill(engine::GameObject* layer, const char* name, const UiRect& rect) {
    // A light rim keeps the pill's rounded outline readable over dark buildings as well as sky.
    engine::Image* rim = UiKit::Panel(layer, name, rect, kPillRim);
    rim->raycastTarget = false;  // the swipe area below keeps the finger
    UiKit::Panel(rim->gameObject(), "Fill", UiRect::Fill(2.0f), kPill)->raycastTarget = false;
    return rim->gameObject();
}

// Adds the trigger together with the one transition that waits for it. Both states are named by
// string, so a name here must match the one given to AddState.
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
    // Made on the first call and shared from then on; a change to the controller would reach every
    // animator that uses it.
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("PageMainGame");
        c->AddState("Idle");
        // Twice as long as the event's time, 0.2 seconds against 0.1, so the event lies well
        // inside the clip and not on its very end.
        auto play = std::make_shared<engine::AnimationClip>("PagePlay", kPlayEventSeconds * 2.0f, false);
        play->AddEvent(kPlayEventSeconds, "StartMainGame");
        c->AddState("Play", play);
        AddTriggered(*c, "TriPlay", "Idle", "Play");
        // Leaves from any state, so a reset works whether or not the play clip has got as far as
        // its event.
        AddTriggered(*c, "TriReset", engine::AnimatorController::kAnyState, "Idle");
        return c;
    }();
    return controller;
}

engine::AnimatorControllerPtr RunHud::ItemButtonAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("ItemButton");
        auto open = std::make_shared<engine::AnimationClip>("ItemOpen", kItemOpenSeconds, false);
        // Grows from 0.4 past full size to 1.08 at 0.14 seconds, then settles at 1 by 0.2, which
        // gives the button a small bounce.
        open->AddScaleKey("", 0.0f, glm::vec3(0.4f, 0.4f, 1.0f))
            .AddScaleKey("", 0.14f, glm::vec3(1.08f, 1.08f, 1.0f))
            .AddScaleKey("", kItemOpenSeconds, glm::vec3(1.0f));
        auto close = std::make_shared<engine::AnimationClip>("ItemClose", kItemCloseSeconds, false);
        // The event comes at 0.162 seconds, ahead of the key at 0.18 that switches the button off,
        // so it is reached while the button is still active. Moving it to the end would put it at
        // the same moment as the switch-off.
        close->AddScaleKey("", 0.0f, glm::vec3(1.0f))
            .AddScaleKey("", kItemCloseSeconds, glm::vec3(0.2f, 0.2f, 1.0f))
            .AddEvent(kItemCloseSeconds * 0.9f, "AddForeDown")
            .AddActiveKey("", 0.0f, true)
            .AddActiveKey("", kItemCloseSeconds, false);
        c->AddState("Idle");
        c->AddState("Open", open);
        c->AddState("Close", close);
        AddTriggered(*c, "TriOpen", engine::AnimatorController::kAnyState, "Open");
        // Starting from any state lets a button close while it is still popping in. The close clip
        // begins at full size, so the scale jumps there first in that case.
        AddTriggered(*c, "TriClose", engine::AnimatorController::kAnyState, "Close");
        return c;
    }();
    return controller;
}

engine::TouchArea* RunHud::Build(engine::GameObject* containMainGame, PageMainGame& page) {
    engine::GameObject* layer = UiKit::Node(containMainGame, "containUIPlay", UiRect::Fill());
    // First child: drawn and hit below the buttons, so they keep their presses.
    auto* touch = UiKit::Node(layer, "TouchInput", UiRect::Fill())->AddComponent<engine::TouchArea>();
    // The holders come before the widgets, so timers and floating numbers placed in them are drawn
    // below the buttons and pills.
    Holders(layer);
    ItemButtons(layer, page);
    Guide(layer);
    TopBar(layer, page);
    ScoreToBeat(layer);
    ItemPanels::Build(layer);
    // Looked up by name, not made here: the menu layer has to be in containMainGame before Build
    // runs.
    page.containUIMenu = containMainGame->FindChild("MenuLayer");
    page.containUIPlay = layer;
    // Hidden last, when every part exists and its reference has been handed over.
    layer->SetActive(false);
    return touch;
}

void RunHud::TopBar(engine::GameObject* layer, PageMainGame& page) {
    engine::GameObject* score =
        Pill(layer, "Score", UiRect::At({1.0f, 1.0f}, {-kInset, -kInset}, {220.0f, kBarHeight}));
    Modules::textScorePlay = UiKit::Label(score, "TextScore", UiRect::Fill(8.0f),
                                          Number("0000000", 34, engine::TextAnchor::MiddleCenter));
    // Placed left of the score: 228 is the score pill's width of 220 plus a gap of 8. A wider
    // score pill needs this number changed too.
    engine::GameObject* multiplier =
        Pill(layer, "XPoint", UiRect::At({1.0f, 1.0f}, {-kInset - 228.0f, -kInset}, {72.0f, kBarHeight}));
    engine::Text* xPoint = UiKit::Label(multiplier, "TextXPoint", UiRect::Fill(4.0f),
                                        Number("x1", 28, engine::TextAnchor::MiddleCenter));
    xPoint->color = UiStyle::kAccent;
    Modules::textXPointPlay = xPoint;

    // Second row: 16 of inset, 56 of the score pill and a gap of 8 put its top 80 below the
    // screen's edge and its bottom at 136.
    engine::GameObject* coins =
        Pill(layer, "Coins",
             UiRect::At({1.0f, 1.0f}, {-kInset, -kInset - kBarHeight - 8.0f}, {150.0f, kBarHeight}));
    auto* coin = UiKit::Node(coins, "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {30.0f, 30.0f}))
                     ->AddComponent<engine::Image>();
    coin->sprite = UiSprites::Circle();
    coin->color = kCoinGold;
    coin->raycastTarget = false;
    engine::Text* count =
        UiKit::Label(coins, "TextCoin", UiRect::Fill(), Number("0", 30, engine::TextAnchor::MiddleRight));
    // The coin covers 12 to 42 from the left, so the number's box starts at 50 and a long count
    // does not run into the coin from the right.
    count->rectTransform()->SetOffsetMin({50.0f, 4.0f});
    count->rectTransform()->SetOffsetMax({-14.0f, -4.0f});
    Modules::textCoinPlay = count;

    // The click handler holds a Ref, not the bare reference, and asks it on each press: if the
    // page is gone, the press does nothing.
    engine::Ref<PageMainGame> self(&page);
    UiKit::Button(layer, "ButtonPause", UiRect::At({0.0f, 1.0f}, {kInset, -kInset}, {72.0f, 72.0f}),
                  UiKit::ButtonStyle::secondary, Number("II", 30, engine::TextAnchor::MiddleCenter), [self] {
                      if (PageMainGame* p = self.get()) p->ButtonPauseGameClick();
                  });
}

void RunHud::ScoreToBeat(engine::GameObject* layer) {
    // Hangs under the pause button, which starts at 16 and is 72 high; with a gap of 12 the
    // marker's top is 100 below the edge. Changing the pause button's size means changing the 72
    // here.
    engine::Image* marker =
        UiKit::Panel(layer, "panelHighScoreNow",
                     UiRect::At({0.0f, 1.0f}, {kInset, -kInset - 72.0f - 12.0f}, {200.0f, 64.0f}), kPill);
    marker->raycastTarget = false;
    engine::GameObject* panel = marker->gameObject();
    auto* avatar = UiKit::Node(panel, "Avatar", UiRect::At({0.0f, 0.5f}, {8.0f, 0.0f}, {48.0f, 48.0f}))
                       ->AddComponent<engine::Image>();
    avatar->sprite = UiSprites::Circle();
    avatar->color = UiStyle::kSecondary;
    avatar->raycastTarget = false;
    UiKit::LabelSetup name;
    // The title is given by key and so goes through the translations, unlike the digits made by
    // Number.
    name.key = "playHighScore";
    name.size = 18;
    name.alignment = engine::TextAnchor::UpperLeft;
    engine::Text* title = UiKit::Label(panel, "TextHighScore", UiRect::Fill(), name);
    title->rectTransform()->SetOffsetMin({64.0f, 30.0f});
    title->rectTransform()->SetOffsetMax({-8.0f, -4.0f});
    engine::Text* missing =
        UiKit::Label(panel, "TextPoints", UiRect::Fill(), Number("0", 24, engine::TextAnchor::LowerLeft));
    // The two text boxes overlap slightly: in a panel 64 high the title takes 30 to 60 from the
    // bottom and the points 4 to 34. They stay apart because one is aligned to the top and the
    // other to the bottom. Both start at 64, clear of the avatar's right edge at 56.
    missing->rectTransform()->SetOffsetMin({64.0f, 4.0f});
    missing->rectTransform()->SetOffsetMax({-8.0f, -30.0f});
    missing->color = UiStyle::kAccent;
    Modules::textHighScore = missing;
    Modules::panelHighScoreNow = panel;
    panel->SetActive(false);
}

}  // namespace Korvane::Dashvale

namespace Korvane::Dashvale {

void RunHud::Holders(engine::GameObject* layer) {
    // The timers' holder covers the layer; the item panels' column markers place the timers.
    Modules::containMesItems = UiKit::Node(layer, "containMesItems", UiRect::Fill());
    Modules::containEffectAddPoint = UiKit::Node(layer, "containEffectAddPoint", UiRect::Fill());
    // The "+N" that floats by a counter or the multiplier: a copy shows, then goes.
    engine::GameObject* effect =
        UiKit::Node(layer, "panelEffectAddPoint", UiRect::Centre({0.0f, 0.0f}, {140.0f, 48.0f}));
    effect->SetActive(false);
    UiKit::LabelSetup plus = Number("+1", 34, engine::TextAnchor::MiddleCenter);
    // The text is a sign and digits, so one fixed Latin font serves whatever language is set.
    plus.fixedFont = engine::FontLibrary::Instance().Get(engine::FontScript::Latin, engine::FontWeight::Bold);
    plus.color = UiStyle::kAccent;
    UiKit::Label(effect, "TextXPoint", UiRect::Fill(), plus);
    Modules::panelEffectAddPoint = effect;
}

void RunHud::ItemButtons(engine::GameObject* layer, PageMainGame& page) {
    // The top at 144 leaves 8 below the coin pill, which ends at 136. The template sits centred on
    // the holder's bottom edge, so a second button one spacing higher has its centre half a
    // button, 48, below the holder's top and just reaches it. That is why the height is the
    // spacing plus half a button.
    engine::GameObject* holder =
        UiKit::Node(layer, "containButtonBuy",
                    UiRect::At({1.0f, 1.0f}, {-kInset, -kItemButtonsTop},
                               {kItemButtonSize, PageMainGame::kItemButtonSpacing + kItemButtonSize / 2}));
    Modules::containButtonBuy = holder;
    // The template waits beside the holder, not in it: the holder holds only the run's buttons.
    page.panelShowBuyItems = ItemButtonTemplate(layer);
    page.iconHeadStart = HudIcons::HeadStart();
    page.iconScoreBooster = HudIcons::ScoreBooster();
}

engine::GameObject* RunHud::ItemButtonTemplate(engine::GameObject* parent) {
    // Centred on its place at the holder's bottom edge, so that it pops from its middle.
    UiRect place = UiRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, glm::vec2(kItemButtonSize));
    place.pivot = glm::vec2(0.5f);
    engine::GameObject* item = UiKit::Node(parent, "panelShowBuyItems", place);
    // Hidden before its parts are added: only the copies ever wake and listen.
    item->SetActive(false);
    auto* face = item->AddComponent<engine::Image>();
    face->sprite = UiSprites::Rounded();
    face->type = engine::Image::Type::Sliced;
    face->color = kPill;
    auto* button = item->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // A Ref follows the copy: each copied button presses its own ButtonItemBuy.
    engine::Ref<ButtonItemBuy> self(item->AddComponent<ButtonItemBuy>());
    button->onClick.AddListener([self] {
        UiKit::ClickSound();
        if (ButtonItemBuy* b = self.get()) b->ClickButton();
    });
    // The controller is shared, but the animator belongs to the button, so each copy can open and
    // close on its own.
    item->AddComponent<engine::Animator>()->SetController(ItemButtonAnimation());
    // Two nested panels draw the ring: the outer is inset by 4 and the inner by 8, which leaves a
    // band 4 wide. In a button of 96 the inner face is 80 wide, and the icon of 64 fits within it.
    engine::Image* ring = UiKit::Panel(item, "Ring", UiRect::Fill(4.0f), UiStyle::kSecondary);
    ring->raycastTarget = false;
    engine::Image* inner = UiKit::Panel(item, "Inner", UiRect::Fill(8.0f), kPill);
    inner->raycastTarget = false;
    // Left without a sprite, because the one template serves different items; the page is given
    // their icons in ItemButtons.
    auto* icon = UiKit::Node(item, "Icon", UiRect::Centre({0.0f, 0.0f}, {64.0f, 64.0f}))
                     ->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    // The offset of 8 pushes the badge out past the button's top right corner. The number below
    // uses the same rectangle, so its digits sit in the middle of the disc; move both together.
    auto* badge = UiKit::Node(item, "Badge", UiRect::At({1.0f, 1.0f}, {8.0f, 8.0f}, {40.0f, 40.0f}))
                      ->AddComponent<engine::Image>();
    badge->sprite = UiSprites::Circle();
    badge->color = UiStyle::kClose;
    badge->raycastTarget = false;
    engine::Text* number =
        UiKit::Label(item, "Number", UiRect::At({1.0f, 1.0f}, {8.0f, 8.0f}, {40.0f, 40.0f}),
                     Number("0", 24, engine::TextAnchor::MiddleCenter));
    number->raycastTarget = false;
    // Shown while the hoverbike may not be used: the button dims.
    engine::Image* lock = UiKit::Panel(item, "IconLock", UiRect::Fill(), UiStyle::kDim);
    // The dimming panel is added last and covers the whole button, but lets the finger through: a
    // dimmed button still calls ClickButton, so the refusal cannot rely on this panel.
    lock->raycastTarget = false;
    lock->gameObject()->SetActive(false);
    return item;
}

void RunHud::Guide(engine::GameObject* layer) {
    // The upper 76 of the 230 hold the text strip, so it begins at 154 from the bottom. The arrow
    // below spans 40 to 150 and just clears it; a larger arrow or strip would make them touch.
    engine::GameObject* guide =
        UiKit::Node(layer, "panelGameGuide", UiRect::Centre({0.0f, -120.0f}, {420.0f, 230.0f}));
    // The guide lies over the touch area while the player is asked to swipe, so its backdrop and
    // pictures must not catch the finger.
    UiKit::Panel(guide, "Backdrop", UiRect::At({0.5f, 1.0f}, {0.0f, 0.0f}, {420.0f, 76.0f}), kPill)
        ->raycastTarget = false;
    UiKit::LabelSetup text;
    text.text = "Swipe left";
    text.size = 34;
    text.localized = false;  // the guide's steps write it
    UiKit::Label(guide, "TextGuide", UiRect::At({0.5f, 1.0f}, {0.0f, 0.0f}, {400.0f, 76.0f}), text);
    auto* arrow = UiKit::Node(guide, "ArrowGuide", UiRect::Centre({0.0f, -20.0f}, {110.0f, 110.0f}))
                      ->AddComponent<engine::Image>();
    arrow->sprite = HudIcons::GuideArrow();
    arrow->raycastTarget = false;
    auto* icon = UiKit::Node(guide, "IconItemBuy", UiRect::Centre({0.0f, -20.0f}, glm::vec2(kItemButtonSize)))
                     ->AddComponent<engine::Image>();
    icon->sprite = HudIcons::HeadStart();
    icon->raycastTarget = false;
    // The item icon shares its place with the arrow, so it starts switched off. Just the image is
    // disabled and the object stays active: showing it takes SetEnabled, not SetActive.
    icon->SetEnabled(false);
    Modules::panelGameGuide = guide;
    guide->SetActive(false);
}

}  // namespace Korvane::Dashvale
