/*
 * Animates a list entry between two heights. A press flips the open flag, closes the open siblings
 * and starts a move, which FixedUpdate then carries on by one step per call until it ends. The
 * flag changes when a move starts, not when it ends, so a press in mid-move turns the entry round.
 */
#include "meta/ButtonDownItem.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "meta/DialogBox.h"

namespace Korvane::Dashvale {

ButtonDownItem::ButtonDownItem() {
    RegisterMethod("ButtonClick", &ButtonDownItem::ButtonClick);
}

void ButtonDownItem::ButtonClick() {
    DialogBox::ButtonSound();
    const bool open = !state_->open;
    if (open) CloseOthers();
    MoveTo(open, true);
}

void ButtonDownItem::CloseOthers() {
    engine::GameObject* entry = gameObject()->parent();
    engine::GameObject* list = entry ? entry->parent() : nullptr;
    if (!list) return;
    for (const auto& other : list->children()) {
        if (other.get() == entry) continue;
        engine::GameObject* part = other->FindChild("ButDown");
        auto* down = part ? part->GetComponent<ButtonDownItem>() : nullptr;
        if (down && down->isOpen()) down->MoveTo(false, false);
    }
}

void ButtonDownItem::MoveTo(bool open, bool ownsScroll) {
    State& s = *state_;
    s.open = open;
    // Starting from the present height, not from the opposite end, lets a reversal in mid-move go
    // on without a jump.
    s.from = Height();
    s.to = open ? maxHeightItem : minHeightItem;
    s.step = 0;
    s.moving = true;
    if (engine::GameObject* detail = panelDetail.get()) detail->SetActive(false);
    engine::ScrollRect* scroll = scrollList.get();
    // The settings are saved only when not already held: a second press in mid-move would
    // otherwise save the switched-off values as the originals.
    if (ownsScroll && scroll && !s.ownsScroll) {
        s.ownsScroll = true;
        s.movementType = scroll->movementType;
        s.inertia = scroll->inertia;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        scroll->StopMovement();
    }
    // With no steps to run, the move ends within this call instead of at the next physics step.
    if (timeRun <= 0) FixedUpdate();
}

void ButtonDownItem::FixedUpdate() {
    State& s = *state_;
    if (!s.moving) return;
    ++s.step;
    const float t =
        timeRun > 0 ? std::min(static_cast<float>(s.step) / static_cast<float>(timeRun), 1.0f) : 1.0f;
    // From 100 to 180 with timeRun 10, step 3 gives t = 0.3 and height 124; step 10 gives exactly
    // 180.
    SetHeight(s.from + (s.to - s.from) * t);
    if (t < 1.0f) return;
    s.moving = false;
    ReleaseScroll();
    if (engine::GameObject* detail = panelDetail.get()) detail->SetActive(s.open);
}

void ButtonDownItem::ReleaseScroll() {
    State& s = *state_;
    if (!s.ownsScroll) return;
    s.ownsScroll = false;
    if (engine::ScrollRect* scroll = scrollList.get()) {
        scroll->movementType = s.movementType;
        scroll->inertia = s.inertia;
    }
}

float ButtonDownItem::Height() const {
    engine::GameObject* entry = gameObject()->parent();
    auto* rect = entry ? entry->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : minHeightItem;
}

void ButtonDownItem::SetHeight(float height) {
    engine::GameObject* entry = gameObject()->parent();
    if (!entry) return;
    if (auto* rect = entry->GetComponent<engine::RectTransform>()) rect->sizeDelta.y = height;
    if (auto* layout = entry->GetComponent<engine::LayoutElement>()) layout->preferredHeight = height;
}

}  // namespace Korvane::Dashvale
