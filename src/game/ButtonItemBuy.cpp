/*
 * Spends a head start or score booster when its button is pressed during a run, and keeps the
 * button display in step. ClickButton picks the use by codeItem; the use method checks its
 * conditions, lowers and saves the shared count in Modules, and passes the effect to the hero's
 * HeroContacts. The button then shows what is left and closes at zero, and AddForeDown lets
 * buttons above it slide into the gap. A head start used at the guide's item step also ends the
 * first-run guide.
 */
#include "game/ButtonItemBuy.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/HeroContacts.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr int kGuideItemStep = 5;
constexpr float kGuideEndSeconds = 1.0f;

HeroContacts* Contacts() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroContacts>() : nullptr;
}

// Without a hero the middle of the track stands in.
float HeroX() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->transform()->position().x : 0.0f;
}

}  // namespace

ButtonItemBuy::ButtonItemBuy() {
    RegisterMethod("ClickButton", &ButtonItemBuy::ClickButton);
    RegisterMethod("AddForeDown", &ButtonItemBuy::AddForeDown);
}

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play) return;
    const bool used = codeItem == kHeadStart      ? UseHeadStart()
                      : codeItem == kScoreBooster ? UseScoreBooster()
                                                  : false;
    // A refused use leaves the number and the animation as they were.
    if (!used) return;
    const int left = codeItem == kHeadStart ? Modules::totalHeadStart : Modules::totalScoreBooster;
    ShowCount(left);
    if (left <= 0)
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
}

bool ButtonItemBuy::UseHeadStart() {
    // BonusRoadRun turns this permission off for the whole bonus ride, so a head start cannot be
    // spent there.
    if (!Modules::allowUseHoverbike) return false;
    if (Modules::gameGuide == "YES") {
        // During the first-run guide the head start belongs to its last step only.
        if (Modules::stepGuide != kGuideItemStep) return false;
        EndGuide();
    }
    if (Modules::totalHeadStart < 1) return false;
    Modules::totalHeadStart = std::max(Modules::totalHeadStart - 1, 0);
    // Saved before the effect starts, so the stored count already reflects the use while the ride
    // runs.
    Modules::SaveHeadStart();
    if (HeroContacts* contacts = Contacts()) contacts->RunFunctionItem(TypeItems::hoverbike, HeroX(), true);
    return true;
}

bool ButtonItemBuy::UseScoreBooster() {
    // Boosters are refused throughout the guide, unlike the head start, which has a step of its
    // own.
    if (Modules::gameGuide == "YES" || Modules::totalScoreBooster < 1) return false;
    Modules::totalScoreBooster = std::max(Modules::totalScoreBooster - 1, 0);
    Modules::SaveScoreBooster();
    if (HeroContacts* contacts = Contacts())
        contacts->RunFunctionItem(TypeItems::scoreBooster, HeroX(), true);
    return true;
}

void ButtonItemBuy::ShowCount(int count) {
    if (engine::GameObject* number = gameObject()->FindChild("Number"))
        if (auto* text = number->GetComponent<engine::Text>())
            text->text = std::to_string(std::max(count, 0));
}

// Moves the guide past its last step, swaps the text for the closing message and stores the guide
// as done.
void ButtonItemBuy::EndGuide() {
    Modules::stepGuide = kGuideItemStep + 1;
    engine::GameObject* panel = Modules::panelGameGuide.get();
    if (engine::GameObject* text = panel ? panel->FindChild("TextGuide") : nullptr)
        if (auto* label = text->GetComponent<engine::Text>())
            label->text = AllLanguages::playBeginMove[Modules::indexLanguage];
    if (engine::GameObject* icon = panel ? panel->FindChild("IconItemBuy") : nullptr)
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetEnabled(false);
    // While this is "YES", BarrierController::StateAllows turns down every obstacle and pick-up,
    // so this change lets the track fill again.
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    // The hero's power-ups own the guide's end (the panel goes, the reminders come).
    if (engine::GameObject* hero = Modules::mainCharacter.get())
        for (const auto& c : hero->components())
            if (c->HasMethod("RemoveGuide")) {
                // The component is found by its registered method name, so no power-up type is
                // needed here. The delay of one second leaves the closing message readable before
                // the panel goes.
                c->Invoke("RemoveGuide", kGuideEndSeconds);
                return;
            }
    // Reached only when no component on the hero offers RemoveGuide; the panel then goes at once.
    if (panel) panel->SetActive(false);
}

void ButtonItemBuy::AddForeDown() {
    // There is no 2D physics: the buttons above this one slide down into its place instead of
    // being pushed there.
    engine::GameObject* holder = gameObject()->parent();
    auto* own = GetComponent<engine::RectTransform>();
    if (!holder || !own) return;
    // The height this button gives up: if it is 40, a button at 120 slides down to 40 and one at
    // -40 stays.
    const float freed = own->anchoredPosition.y;
    for (const auto& child : holder->children()) {
        auto* other = child->GetComponent<ButtonItemBuy>();
        auto* rect = child->GetComponent<engine::RectTransform>();
        // Comparing codes leaves out this button itself, and inactive buttons take no part in the
        // slide.
        if (!other || !rect || other->codeItem == codeItem || !child->activeSelf()) continue;
        if (rect->anchoredPosition.y > freed)
            engine::Tween::Move(rect, {rect->anchoredPosition.x, freed}, kDropSeconds);
    }
}

}  // namespace Korvane::Dashvale
