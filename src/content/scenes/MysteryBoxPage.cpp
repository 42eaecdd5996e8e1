/*
 * Builds the mystery-box page: the counters, the texts, the stage and the inactive templates, with
 * the animations that open a box. Build fills the fields of the PageOpenMysteryBox component, and
 * a full-screen button passes taps to its TapScene. The box, the glow and the reward holder answer
 * the same trigger, "TriOpen", while the burst has a single state and needs no trigger. The
 * animator controllers are made once and shared by the objects that use them. Trigger, state and
 * child names are plain strings, so a rename must be made on both sides.
 */
#include "content/scenes/MysteryBoxPage.h"

#include <memory>

#include "content/scenes/AnimatorAlpha.h"
#include "content/scenes/HudIcons.h"
#include "content/scenes/PageParts.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/ItemBonusInformation.h"
#include "meta/PageOpenMysteryBox.h"

namespace Korvane::Dashvale {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorTransition;

constexpr glm::vec4 kBoxBody{0.50f, 0.22f, 0.78f, 1.0f};
constexpr glm::vec4 kBoxLid{0.62f, 0.30f, 0.92f, 1.0f};
constexpr glm::vec4 kBoxShade{0.36f, 0.14f, 0.58f, 1.0f};
constexpr glm::vec4 kRibbon{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kAura{1.0f, 0.82f, 0.35f, 0.30f};
constexpr glm::vec4 kBurst{1.0f, 0.95f, 0.70f, 0.95f};
constexpr glm::vec4 kSubtle{0.72f, 0.78f, 0.92f, 1.0f};
constexpr glm::vec4 kBoardRim{0.95f, 0.95f, 0.95f, 1.0f};
// The box, its glow, the burst and the reward holder are all centred here, so the reward appears
// where the box was. Moving one of them alone would break that.
constexpr glm::vec2 kStage{0.0f, 70.0f};  // the box's place, from the page's centre

// Adds a trigger and a transition on it that starts from any state, so the trigger works whichever
// clip is playing. The callers add the target state beforehand.
void Triggered(AnimatorController& c, const char* trigger, const char* state) {
    c.AddTrigger(trigger);
    AnimatorTransition t;
    t.from = AnimatorController::kAnyState;
    t.to = state;
    t.conditions = {{trigger}};
    c.AddTransition(std::move(t));
}

// Leaves a state by itself once its clip has played through: exit time 1.0 is the full length of
// the clip, so the aura's 0.5 s flare ends before the pulse takes over. No trigger is involved.
void Settle(AnimatorController& c, const char* from, const char* to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = 1.0f;
    c.AddTransition(std::move(t));
}

// The closed box bobs; "TriOpen" squashes it, bursts it up and fades it in 0.4 s.
engine::AnimatorControllerPtr BoxAnimation() {
    // Made on the first call and kept for the rest of the run; later calls return the same
    // controller, so a change to it would reach every object that uses it.
    static const engine::AnimatorControllerPtr controller = [] {
        // The first and last scale keys are equal, so the 1.6 s loop closes without a jump. The
        // single alpha key holds the box fully opaque for as long as it idles.
        auto bob = std::make_shared<AnimationClip>("BoxIdle", 1.6f, true);
        bob->AddScaleKey("", 0.0f, glm::vec3(1.0f))
            .AddScaleKey("", 0.8f, glm::vec3(1.04f, 0.97f, 1.0f))
            .AddScaleKey("", 1.6f, glm::vec3(1.0f))
            .AddPropertyKey("alpha", 0.0f, 1.0f)
            .SetInterpolation("", engine::Interpolation::Smooth);
        // The length comes from the page's kBoxSeconds, but the last keys below sit at 0.4 s. Keep
        // the two in step: a shorter clip would end before alpha reaches 0.
        auto open = std::make_shared<AnimationClip>("BoxOpen", PageOpenMysteryBox::kBoxSeconds, false);
        // The empty path is the animated object itself and "Lid" is its child of that name in
        // BoxTemplate. The lid's scale multiplies the box's own, so the lid flies wider than the
        // body. Alpha holds at 1 until 0.15 s, so that the squash at 0.12 s is seen in full, and
        // then falls to 0.
        open->AddScaleKey("", 0.0f, glm::vec3(1.0f))
            .AddScaleKey("", 0.12f, glm::vec3(1.18f, 0.82f, 1.0f))
            .AddScaleKey("", 0.4f, glm::vec3(1.5f, 1.5f, 1.0f))
            .AddScaleKey("Lid", 0.0f, glm::vec3(1.0f))
            .AddScaleKey("Lid", 0.2f, glm::vec3(1.25f, 1.4f, 1.0f))
            .AddPropertyKey("alpha", 0.0f, 1.0f)
            .AddPropertyKey("alpha", 0.15f, 1.0f)
            .AddPropertyKey("alpha", 0.4f, 0.0f);
        auto c = std::make_shared<AnimatorController>("MysteryBox");
        c->AddState("Idle", bob);
        c->AddState("Open", open);
        // There is no Settle here: nothing leads from "Open" back to "Idle", so an opened box
        // stays on its last keys, enlarged and with alpha 0.
        Triggered(*c, "TriOpen", "Open");
        return c;
    }();
    return controller;
}

// The glow pulses gently; "TriOpen" flares it as the reward comes.
engine::AnimatorControllerPtr AuraAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto pulse = std::make_shared<AnimationClip>("AuraPulse", 2.0f, true);
        // Swings between 0.92 and 1.06 of the glow's size; equal end keys keep the 2 s loop
        // smooth.
        pulse->AddScaleKey("", 0.0f, glm::vec3(0.92f))
            .AddScaleKey("", 1.0f, glm::vec3(1.06f))
            .AddScaleKey("", 2.0f, glm::vec3(0.92f))
            .SetInterpolation("", engine::Interpolation::Smooth);
        auto flare = std::make_shared<AnimationClip>("AuraFlare", 0.5f, false);
        // Starts at 0.6, overshoots to 1.45 halfway and eases to 1.2, after which Settle hands
        // back to the pulse.
        flare->AddScaleKey("", 0.0f, glm::vec3(0.6f))
            .AddScaleKey("", 0.25f, glm::vec3(1.45f))
            .AddScaleKey("", 0.5f, glm::vec3(1.2f));
        auto c = std::make_shared<AnimatorController>("MysteryAura");
        c->AddState("Pulse", pulse);
        c->AddState("Flare", flare);
        Triggered(*c, "TriOpen", "Flare");
        Settle(*c, "Flare", "Pulse");
        return c;
    }();
    return controller;
}

// The burst spreads out and fades once, then hides.
engine::AnimatorControllerPtr BurstAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto burst = std::make_shared<AnimationClip>("Burst", 0.6f, false);
        // On the 200-unit burst the scale runs from 60 to 440 units across. Alpha reaches 0 at 0.6
        // s, the moment the active key switches the object off, so it vanishes without a visible
        // cut. The clip doesn't loop.
        burst->AddScaleKey("", 0.0f, glm::vec3(0.3f))
            .AddScaleKey("", 0.6f, glm::vec3(2.2f))
            .AddPropertyKey("alpha", 0.0f, 1.0f)
            .AddPropertyKey("alpha", 0.6f, 0.0f)
            .AddActiveKey("", 0.0f, true)
            .AddActiveKey("", 0.6f, false);
        auto c = std::make_shared<AnimatorController>("MysteryBurst");
        c->AddState("Burst", burst);
        return c;
    }();
    return controller;
}

// The reward pops in.
engine::AnimatorControllerPtr RewardAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto pop = std::make_shared<AnimationClip>("RewardPop", 0.35f, false);
        pop->AddScaleKey("", 0.0f, glm::vec3(0.1f))
            .AddScaleKey("", 0.22f, glm::vec3(1.2f))
            .AddScaleKey("", 0.35f, glm::vec3(1.0f));
        auto c = std::make_shared<AnimatorController>("MysteryReward");
        // The resting state has no clip and so animates nothing. "Pop" ends at scale 1.0, so the
        // reward is at its natural size when Settle returns here.
        c->AddState("Shown");
        c->AddState("Pop", pop);
        Triggered(*c, "TriOpen", "Pop");
        Settle(*c, "Pop", "Shown");
        return c;
    }();
    return controller;
}

// `fades` is true for the box and the burst, whose clips carry "alpha" keys, and false for the
// aura, whose clips only scale. The CanvasGroup lets one value fade the object together with its
// children.
void Animate(engine::GameObject* object, const engine::AnimatorControllerPtr& controller, bool fades) {
    if (fades) {
        object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<AnimatorAlpha>();
    }
    object->AddComponent<engine::Animator>()->SetController(controller);
}

// Icon with the colour before the sprite, so that a plain rounded shape needs only a colour. Like
// any Icon it ignores taps.
engine::Image* Part(engine::GameObject* parent, const char* name, const UiRect& rect, glm::vec4 color,
                    const engine::Sprite& sprite = UiSprites::Rounded()) {
    return PageParts::Icon(parent, name, rect, sprite, color);
}

// The closed box: a body with a ribbon, a wider lid and a "?" on the front.
engine::GameObject* BoxTemplate(engine::GameObject* templates) {
    engine::GameObject* box = UiKit::Node(templates, "MysteryBox", UiRect::Centre(kStage, {170.0f, 170.0f}));
    engine::Image* body =
        Part(box, "Body", UiRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {150.0f, 120.0f}), kBoxBody);
    // The body stands on the bottom edge of the 170-unit box and rises 120 units from there.
    body->rectTransform()->pivot = {0.5f, 0.0f};
    Part(body->gameObject(), "Shade", UiRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {150.0f, 22.0f}), kBoxShade)
        ->rectTransform()
        ->pivot = {0.5f, 0.0f};
    Part(body->gameObject(), "Ribbon", UiRect::Centre({0.0f, 0.0f}, {28.0f, 120.0f}), kRibbon,
         UiSprites::Rounded());
    UiKit::LabelSetup mark = PageParts::PageText(54, UiStyle::kText);
    mark.text = "?";
    engine::Text* q =
        UiKit::Label(body->gameObject(), "Mark", UiRect::Centre({0.0f, -4.0f}, {80.0f, 80.0f}), mark);
    q->raycastTarget = false;
    // The lid starts at 110, so it overlaps the top 10 units of the body, and at 170 wide against
    // 150 it juts out 10 on each side. It is made after the body and so is drawn over it. The name
    // "Lid" is the path that the opening clip scales.
    engine::Image* lid = Part(box, "Lid", UiRect::At({0.5f, 0.0f}, {0.0f, 110.0f}, {170.0f, 44.0f}), kBoxLid);
    // With the pivot on the lower edge, the lid grows upwards when the clip scales it and its seam
    // with the body stays in place.
    lid->rectTransform()->pivot = {0.5f, 0.0f};
    Part(lid->gameObject(), "Ribbon", UiRect::Centre({0.0f, 0.0f}, {30.0f, 44.0f}), kRibbon);
    // The bow on top.
    for (float side : {-1.0f, 1.0f})
        Part(lid->gameObject(), side < 0 ? "BowLeft" : "BowRight",
             UiRect::At({0.5f, 1.0f}, {side * 20.0f, 10.0f}, {36.0f, 22.0f}), kRibbon, UiSprites::Circle());
    Animate(box, BoxAnimation(), true);
    return box;
}

// The 330-unit disc is almost twice as wide as the box and shows round it. The inset of 70 leaves
// a brighter core 330 - 140 = 190 units across.
engine::GameObject* AuraTemplate(engine::GameObject* templates) {
    engine::Image* aura =
        Part(templates, "EffectAura", UiRect::Centre(kStage, {330.0f, 330.0f}), kAura, UiSprites::Circle());
    Part(aura->gameObject(), "Core", UiRect::Fill(70.0f), glm::vec4(1.0f, 0.9f, 0.55f, 0.35f),
         UiSprites::Circle());
    Animate(aura->gameObject(), AuraAnimation(), false);
    return aura->gameObject();
}

// The root is a bare node, so the scale, alpha and active keys act on the ring, flash and sparks
// together.
engine::GameObject* BurstTemplate(engine::GameObject* templates) {
    engine::GameObject* burst =
        UiKit::Node(templates, "EffectExplosion", UiRect::Centre(kStage, {200.0f, 200.0f}));
    Part(burst, "Ring", UiRect::Fill(), glm::vec4(1.0f, 1.0f, 1.0f, 0.5f), UiSprites::Circle());
    Part(burst, "Flash", UiRect::Fill(40.0f), kBurst, UiSprites::Circle());
    // Sparks round the ring.
    for (int i = 0; i < 8; ++i) {
        // 0.785398 is a quarter of pi, so the eight sparks stand 45 degrees apart; spark 1 lies at
        // about (67.9, 67.9). At radius 96 they straddle the rim of the ring, whose radius is 100.
        const float a = static_cast<float>(i) * 0.785398f;
        Part(burst, "Spark", UiRect::Centre({std::cos(a) * 96.0f, std::sin(a) * 96.0f}, {18.0f, 18.0f}),
             kRibbon, UiSprites::Circle());
    }
    Animate(burst, BurstAnimation(), true);
    return burst;
}

// Makes an empty 150-unit reward that carries its kind and its amount range, low end first; the
// caller adds the picture. The size equals that of the "containItemBonus" holder, and the zero
// offset centres the reward there once it is put under it.
engine::GameObject* Reward(engine::GameObject* templates, const char* name, int kind, glm::vec2 range) {
    engine::GameObject* reward = UiKit::Node(templates, name, UiRect::Centre({0.0f, 0.0f}, {150.0f, 150.0f}));
    auto* info = reward->AddComponent<ItemBonusInformation>();
    info->codeItem = kind;
    info->indexInfo = kind;
    info->valueItem = range;
    return reward;
}

// Draws one picture per reward kind and lists the five on the page in the order coins, keys,
// hoverboards, head starts, score boosters. A new kind needs its template here as well as an entry
// in that list.
void RewardTemplates(engine::GameObject* templates, PageOpenMysteryBox& page) {
    engine::GameObject* coins =
        Reward(templates, "RewardCoins", PageOpenMysteryBox::coins, {100.0f, 1000.0f});
    // The centres come out at (-34, -8), (0, 14) and (34, -8): a row of overlapping coins with the
    // middle one raised by 22.
    for (int i = 0; i < 3; ++i)
        PageParts::Coin(coins, UiRect::Centre({static_cast<float>(i - 1) * 34.0f,
                                               static_cast<float>(i % 2) * 22.0f - 8.0f},
                                              {84.0f, 84.0f}));
    engine::GameObject* keys = Reward(templates, "RewardKeys", PageOpenMysteryBox::keys, {1.0f, 3.0f});
    PageParts::Icon(keys, "Key", UiRect::Fill(10.0f), HudIcons::Key());
    engine::GameObject* boards =
        Reward(templates, "RewardHoverboards", PageOpenMysteryBox::hoverboards, {1.0f, 3.0f});
    // The back board is centred at (-8, 18) and the front one at (8, -16). They are 34 apart but
    // 40 high, so the front board covers a strip of the back one.
    for (int i = 0; i < 2; ++i) {
        engine::Image* rim =
            Part(boards, i == 0 ? "BoardBack" : "BoardFront",
                 UiRect::Centre({static_cast<float>(i) * 16.0f - 8.0f, 18.0f - static_cast<float>(i) * 34.0f},
                                {130.0f, 40.0f}),
                 kBoardRim);
        Part(rim->gameObject(), "Deck", UiRect::Fill(5.0f), PageParts::kBoardBlue);
    }
    engine::GameObject* head =
        Reward(templates, "RewardHeadStarts", PageOpenMysteryBox::headStarts, {1.0f, 2.0f});
    Part(head, "Disc", UiRect::Fill(4.0f), glm::vec4(0.85f, 0.35f, 0.20f, 1.0f), UiSprites::Circle());
    PageParts::Icon(head, "Mark", UiRect::Fill(30.0f), HudIcons::HeadStart());
    engine::GameObject* boost =
        Reward(templates, "RewardScoreBoosters", PageOpenMysteryBox::scoreBoosters, {1.0f, 2.0f});
    Part(boost, "Disc", UiRect::Fill(4.0f), glm::vec4(0.20f, 0.60f, 0.35f, 1.0f), UiSprites::Circle());
    PageParts::Icon(boost, "Mark", UiRect::Fill(30.0f), HudIcons::ScoreBooster());
    for (engine::GameObject* r : {coins, keys, boards, head, boost}) page.listItemBonus.emplace_back(r);
}

// Sits at the right end of the bar, away from the coin and key pills on the left. Its icon is a
// small box in the template's body and ribbon colours.
engine::Text* BoxPill(engine::GameObject* bar) {
    return PageParts::CounterPill(
        bar, "BoxCounter", UiRect::At({1.0f, 0.5f}, {0.0f, 0.0f}, {118.0f, PageParts::kTopBar}),
        [](engine::GameObject* pill) {
            engine::Image* body =
                Part(pill, "Icon", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {34.0f, 30.0f}), kBoxBody);
            Part(body->gameObject(), "Ribbon", UiRect::Centre({0.0f, 0.0f}, {8.0f, 30.0f}), kRibbon);
        });
}

}  // namespace

// Shell has already created the container, hidden it and told the page about it and the dialog
// layer. From here on the order of children is also the drawing order: stage, reward, texts, and
// the tap area last.
engine::GameObject* MysteryBoxPage::Build(engine::GameObject* pages, engine::GameObject* dialogLayer) {
    auto* page = PageParts::Shell<PageOpenMysteryBox>(pages, "containOpenBox", dialogLayer);
    engine::GameObject* container = page->container.get();

    engine::GameObject* bar =
        UiKit::Node(container, "TopBar", UiRect::TopBand(16.0f, PageParts::kTopBar, 16.0f));
    page->textCoin = PageParts::CoinPill(bar);
    page->textKey = PageParts::KeyPill(bar);
    page->textBox = BoxPill(bar);
    page->textTitle = UiKit::Label(container, "Title", UiRect::TopBand(96.0f, 60.0f, 20.0f),
                                   PageParts::PageText(44, UiStyle::kAccent));

    // Where the box, its glow and the burst are made, and where the reward shows.
    engine::GameObject* stage = UiKit::Node(container, "Stage", UiRect::Fill());
    page->containBox = stage;
    engine::GameObject* reward =
        UiKit::Node(container, "containItemBonus", UiRect::Centre(kStage, {150.0f, 150.0f}));
    // The animator is on the holder, not on the reward templates, so the pop scales whatever
    // reward is placed inside.
    reward->AddComponent<engine::Animator>()->SetController(RewardAnimation());
    page->containItemBonus = reward;

    // The texts stack under the reward without touching: the holder ends at -5 from the page's
    // centre, the name spans -62 to -118 and the note -120 to -200.
    page->textTitleItem =
        UiKit::Label(container, "TextTitleItem", UiRect::Centre({0.0f, -90.0f}, {440.0f, 56.0f}),
                     PageParts::PageText(36, UiStyle::kAccent));
    page->textNoteItem =
        UiKit::Label(container, "TextNoteItem", UiRect::Centre({0.0f, -160.0f}, {400.0f, 80.0f}),
                     PageParts::PageText(UiStyle::kNoteSize, kSubtle));
    page->textStatus =
        UiKit::Label(container, "TextStatus", UiRect::At({0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 60.0f}),
                     PageParts::PageText(32, UiStyle::kText));

    // Fills the container just as the stage does, so an offset of kStage means the same point
    // under either parent.
    engine::GameObject* templates = UiKit::Node(container, "Templates", UiRect::Fill());
    // The parent alone is switched off: the templates under it neither show nor play, yet stay
    // active themselves, so a copy placed under an active parent can appear at once.
    templates->SetActive(false);
    page->mysteryBox = BoxTemplate(templates);
    page->effectAura = AuraTemplate(templates);
    page->effectExplosion = BurstTemplate(templates);
    RewardTemplates(templates, *page);

    // On top of everything: a tap anywhere on the page.
    engine::Image* area = UiKit::Panel(container, "TapArea", UiRect::Fill(), glm::vec4(0.0f), false);
    // The area is fully transparent but still catches taps, and as the last child it lies above
    // the rest of the page. A control added to the container after it would take the taps in its
    // own place.
    auto* tap = area->gameObject()->AddComponent<engine::Button>();
    tap->targetGraphic = area;
    // The listener holds a Ref and checks it at each tap, so a tap that comes after the page is
    // gone does nothing.
    engine::Ref<PageOpenMysteryBox> self(page);
    tap->onClick.AddListener([self] {
        if (PageOpenMysteryBox* p = self.get()) p->TapScene();
    });
    return container;
}

}  // namespace Korvane::Dashvale
