/*
 * Counts down one power-up in physics steps and shows what is left as a shrinking bar. FixedUpdate
 * drives it: when the count reaches totalTime, SetClosePanel starts the closing animation, and
 * DestroyPanel follows after a short delay to end the power-up on the hero's PowerUps and close
 * the gap in the column. The object is only switched off, so a gone panel needs Reuse, then
 * ResetTime, before it can count again. The flight flags in Modules decide whether ground timers
 * advance.
 */
#include "game/PanelShowUseItem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/PowerUps.h"
#include "meta/Modules.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {

PowerUps* HeroPowerUps() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<PowerUps>() : nullptr;
}

bool FlightRuns() {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

engine::RectTransform* ColumnOf(int slot) {
    engine::GameObject* column =
        (slot % 2 == 0 ? Modules::panelShowEatItemsLeft : Modules::panelShowEatItemsRight).get();
    return column ? column->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

PanelShowUseItem::PanelShowUseItem() {
    RegisterMethod("DestroyPanel", &PanelShowUseItem::DestroyPanel);
}

void PanelShowUseItem::Start() {
    if (!imgProgressBar)
        if (engine::GameObject* bar = gameObject()->FindChild("RunTime"))
            imgProgressBar = bar->GetComponent<engine::Image>();
}

// Also serves a panel that is already closing: dropping the pending DestroyPanel keeps the renewed
// power-up alive. Halves go to the even number, so a drawn 6.5 gives 6 seconds and 7.5 gives 8,
// before the conversion to physics steps.
void PanelShowUseItem::ResetTime(glm::vec2 newTime) {
    timeUseItem = newTime;
    const float drawn = engine::Random::Range(newTime.x, newTime.y);
    totalTime = Modules::SecondsToTimePerFrame(RoundHalfEven(drawn));
    runTimeCool = 0;
    closing_ = false;
    CancelInvoke("DestroyPanel");
    ShowProgress();
}

// Closes nothing at once: the count jumps to its end and the next FixedUpdate starts the closing.
// Passing false makes DestroyPanel leave the power-up alone.
void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
}

void PanelShowUseItem::SetClosePanel() {
    if (closing_) return;
    closing_ = true;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    Invoke("DestroyPanel", kCloseSeconds);
}

void PanelShowUseItem::DestroyPanel() {
    if (destroyed_) return;
    // Set before the rest so that a second call, direct or from the pending Invoke, cannot end the
    // power-up or move the slots twice.
    destroyed_ = true;
    CancelInvoke();
    if (handleContent) EndPowerUp();
    MoveUpHigherSlots();
    Retire();
}

void PanelShowUseItem::Retire() {
    gameObject()->SetActive(false);
}

// Leaves totalTime at 0, which FixedUpdate takes for a finished count, so ResetTime must follow
// before the next physics step.
void PanelShowUseItem::Reuse() {
    destroyed_ = false;
    closing_ = false;
    handleContent = true;
    runTimeCool = 0;
    totalTime = 0;
}

// Jetpack and hoverbike timers end nothing here: their flight ends at its landing.
void PanelShowUseItem::EndPowerUp() {
    PowerUps* power = HeroPowerUps();
    if (!power) return;
    switch (codeItemNow) {
        case TypeItems::sneaker:
            return power->RemovePowerItem();
        case TypeItems::magnet:
            return power->RemoveMagnetItem(true);
        case TypeItems::xpoint:
            return power->RemoveXPointItem();
        case TypeItems::hoverboard:
            return power->RemoveSkisItem(true);
        default:
            return;
    }
}

void PanelShowUseItem::MoveUpHigherSlots() {
    engine::GameObject* column = gameObject()->parent();
    if (!column) return;
    for (const auto& child : column->children()) {
        auto* other = child->GetComponent<PanelShowUseItem>();
        if (!other || other == this || other->destroyed_) continue;
        // Only the same column moves up. With slots 1, 3 and 5 taken, the end of slot 3 turns 5
        // into 3, while 1 and the even slots stay.
        if (other->numberSlot % 2 != numberSlot % 2 || other->numberSlot < numberSlot) continue;
        other->numberSlot -= 2;
        other->PlaceInSlot();
    }
}

void PanelShowUseItem::PlaceInSlot() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    glm::vec2 base(0.0f);
    if (engine::RectTransform* column = ColumnOf(numberSlot)) {
        rect->anchorMin = column->anchorMin;
        rect->anchorMax = column->anchorMax;
        rect->pivot = column->pivot;
        base = column->anchoredPosition;
    }
    // Slot 5 is odd, so it takes the right marker as base, and row 5 / 2 = 2 puts it 120 units
    // above that.
    rect->anchoredPosition = base + glm::vec2(0.0f, static_cast<float>(numberSlot / 2) * kRowHeight);
}

// Flight timers always run; the others stand still outside play and during any flight.
bool PanelShowUseItem::Counts() const {
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
    return Modules::statusGame == StatusGame::play && !FlightRuns();
}

void PanelShowUseItem::FixedUpdate() {
    if (destroyed_) return;
    if (Modules::statusGame == StatusGame::over) {
        // A crash ends every timer; the flags go with the continue or the next run.
        destroyed_ = true;
        CancelInvoke();
        Retire();
        return;
    }
    if (runTimeCool < totalTime) {
        if (Counts()) ++runTimeCool;
        ShowProgress();
        // The step that completes the count falls through and starts the closing at once.
        if (runTimeCool < totalTime) return;
    }
    if (closing_) return;
    // RemovePanel skips the last ShowProgress, so the bar is emptied here.
    if (engine::Image* bar = imgProgressBar.get()) bar->fillAmount = 0.0f;
    SetClosePanel();
}

void PanelShowUseItem::ShowProgress() {
    engine::Image* bar = imgProgressBar.get();
    if (!bar) return;
    // With 125 of 500 steps counted the bar stands at 0.75. A total of 0 gives an empty bar
    // instead of a division by zero.
    const float left =
        totalTime > 0 ? static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime) : 0.0f;
    bar->fillAmount = std::clamp(left, 0.0f, 1.0f);
}

}  // namespace Korvane::Dashvale
