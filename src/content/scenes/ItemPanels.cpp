/*
 * Fills the in-run layer with the objects that the power-up timers and the floating score effect
 * are made from, and publishes them through the static fields of Modules and ModulesItems. Build
 * first looks for objects of the expected names in the layer and creates those it does not find,
 * then makes the hidden timer template and hands over the icons. Timer panels live in a scaled
 * holder, while two markers beside it carry the columns' places.
 */
#include "content/scenes/ItemPanels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/scenes/HudIcons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ModulesItems.h"
#include "game/PanelShowUseItem.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kBack{0.05f, 0.07f, 0.14f, 0.78f};
constexpr glm::vec4 kBarBack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr glm::vec4 kBar{0.35f, 0.85f, 1.0f, 1.0f};

// One controller is built on the first call and shared by later ones. Both transitions start from
// any state, so a panel can be reopened or closed whatever it was doing.
engine::AnimatorControllerPtr PanelAnimation() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("PanelShowUseItem");
        c->AddState("Shown");
        c->AddState("Closed");
        c->AddTrigger("TriOpen");
        c->AddTrigger("TriClose");
        engine::AnimatorTransition open;
        open.from = engine::AnimatorController::kAnyState;
        open.to = "Shown";
        open.conditions = {{"TriOpen"}};
        c->AddTransition(std::move(open));
        engine::AnimatorTransition close;
        close.from = engine::AnimatorController::kAnyState;
        close.to = "Closed";
        close.conditions = {{"TriClose"}};
        c->AddTransition(std::move(close));
        return c;
    }();
    return controller;
}

// A column marker: panels of its column take its anchors and start at its place.
engine::GameObject* Column(engine::GameObject* holder, const char* name, float x) {
    // The marker's place is written in the holder's units although the marker itself is not
    // scaled. A panel that takes the place (20, -395) inside the holder is drawn at 16 from the
    // left and 316 below the top.
    engine::GameObject* column = UiKit::Node(holder, name,
                                             UiRect::At({0.0f, 1.0f}, {x, -ItemPanels::kColumnBottom},
                                                        {ItemPanels::kPanelWidth, ItemPanels::kPanelHeight}));
    auto* rect = column->GetComponent<engine::RectTransform>();
    // With the bottom-left pivot the place names the panel's lower left corner, which lets a
    // column grow upwards from it.
    rect->pivot = {0.0f, 0.0f};
    return column;
}

}  // namespace

// The holders may already be laid out with the rest of the layer; they are then taken as they
// are, except that the timer holder covers the layer, so that the column markers beside it
// place its panels.
void ItemPanels::Build(engine::GameObject* layer) {
    if (!layer) return;
    engine::GameObject* holder = layer->FindChild("containMesItems");
    if (!holder) holder = UiKit::Node(layer, "containMesItems", UiRect::Fill());
    // The top-left pivot makes the scale below shrink the holder towards that corner; a centred
    // pivot would pull the columns inwards.
    if (auto* rect = holder->GetComponent<engine::RectTransform>()) {
        rect->StretchToParent();
        rect->pivot = {0.0f, 1.0f};
    }
    holder->transform()->SetLocalScale(glm::vec3(kTimerScale, kTimerScale, 1.0f));
    Modules::containMesItems = holder;
    // The markers sit beside the holder, not in it: the run's reset empties the holder.
    Modules::panelShowEatItemsLeft = Column(layer, "panelShowEatItemsLeft", kColumnInset);
    // The second column starts at 20 + 200 + 5 = 225, which is 180 once scaled.
    Modules::panelShowEatItemsRight =
        Column(layer, "panelShowEatItemsRight", kColumnInset + kPanelWidth + kColumnGap);
    ModulesItems::panelShowUseItem = PanelTemplate(layer);
    engine::GameObject* effects = layer->FindChild("containEffectAddPoint");
    if (!effects)
        effects =
            UiKit::Node(layer, "containEffectAddPoint", UiRect::Centre({0.0f, 120.0f}, {160.0f, 80.0f}));
    Modules::containEffectAddPoint = effects;
    // An object of this name is accepted only if it has the TextXPoint label; otherwise a template
    // with that label is built.
    engine::GameObject* effect = layer->FindChild("panelEffectAddPoint");
    Modules::panelEffectAddPoint =
        effect && effect->FindChild("TextXPoint") ? effect : AddPointTemplate(layer);
    Icons();
}

engine::GameObject* ItemPanels::PanelTemplate(engine::GameObject* parent) {
    engine::Image* back =
        UiKit::Panel(parent, "PanelShowUseItem",
                     UiRect::At({0.0f, 0.0f}, {0.0f, 0.0f}, {kPanelWidth, kPanelHeight}), kBack);
    // The panel's pictures take no touches, so a swipe that starts on a timer still reaches what
    // lies under it.
    back->raycastTarget = false;
    engine::GameObject* panel = back->gameObject();
    auto* icon = UiKit::Node(panel, "Icon", UiRect::At({0.0f, 0.5f}, {6.0f, 0.0f}, {40.0f, 40.0f}))
                     ->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    // Pivots on the left edge turn the offsets into left edges. In the 200 units of the panel the
    // icon covers 6 to 46, the bar 54 to 164 and the number 164 to 194.
    icon->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
    engine::Image* track =
        UiKit::Panel(panel, "Track", UiRect::At({0.0f, 0.5f}, {54.0f, 0.0f}, {110.0f, 12.0f}), kBarBack);
    track->raycastTarget = false;
    track->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
    // Same rectangle as the track, so the track shows through wherever the bar has run down.
    // Change the two together.
    auto* bar = UiKit::Node(panel, "RunTime", UiRect::At({0.0f, 0.5f}, {54.0f, 0.0f}, {110.0f, 12.0f}))
                    ->AddComponent<engine::Image>();
    bar->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.5f};
    bar->sprite = UiSprites::Rounded();
    bar->color = kBar;
    // A filled image shows a fraction of itself, so the time left can be drawn without resizing
    // the rectangle.
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    UiKit::LabelSetup number;
    number.size = 22;
    number.localized = false;
    number.alignment = engine::TextAnchor::MiddleRight;
    UiKit::Label(panel, "Number", UiRect::At({1.0f, 0.5f}, {-6.0f, 0.0f}, {30.0f, 40.0f}), number)
        ->GetComponent<engine::RectTransform>()
        ->pivot = {1.0f, 0.5f};
    // The timer holds its bar directly; moving or renaming the RunTime object does not break that
    // link.
    auto* timer = panel->AddComponent<PanelShowUseItem>();
    timer->imgProgressBar = bar;
    panel->AddComponent<engine::Animator>()->SetController(PanelAnimation());
    panel->SetActive(false);
    return panel;
}

engine::GameObject* ItemPanels::AddPointTemplate(engine::GameObject* parent) {
    engine::GameObject* effect =
        UiKit::Node(parent, "panelEffectAddPoint", UiRect::Centre({0.0f, 0.0f}, {160.0f, 80.0f}));
    UiKit::LabelSetup text;
    text.text = "+1";
    text.size = 48;
    text.localized = false;
    text.color = UiStyle::kAccent;
    UiKit::Label(effect, "TextXPoint", UiRect::Fill(), text);
    // Hidden because it is only a pattern for the effects, like the timer panel above.
    effect->SetActive(false);
    return effect;
}

void ItemPanels::Icons() {
    // In the order of the timers' places: hoverboard, super sneakers, magnet, jetpack,
    // multiplier, hoverbike.
    ModulesItems::listIconItem = {HudIcons::Hoverboard(), HudIcons::Sneakers(),   HudIcons::Magnet(),
                                  HudIcons::Jetpack(),    HudIcons::Multiplier(), HudIcons::Hoverbike()};
}

}  // namespace Korvane::Dashvale
