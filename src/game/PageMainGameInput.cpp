/*
 * Turns touches and key presses into hero commands. While enabled, the component listens to the
 * touch area: a press stores the start point and tests for a double tap, each hold measures the
 * distance travelled until an axis passes its threshold, and the release clears the gesture. Touch
 * and keys meet in RunSwipe and RunDoubleTap, which look the hero up at that moment and do nothing
 * without one. firstSwipe tells whether the current touch may still yield a swipe, and oldSwipe
 * keeps the last one recognised until release or pause.
 */
#include "game/PageMainGameInput.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/TouchArea.h"
#include "game/HeroController.h"
#include "game/PageMainGame.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Screen;

// Thresholds as the page sets them, in reference pixels (the sensitivity setting moves them).
constexpr float kSwipeDistance = 22.0f;
constexpr float kDoubleTapDistance = 10.0f;
// Lies so far off the screen that the next press exceeds the tap range and counts as a first tap.
const glm::vec2 kNoTap{-1000.0f, -1000.0f};

}  // namespace

PageMainGameInput::PageMainGameInput() {
    minSwipeDistX = minSwipeDistY = kSwipeDistance;
    originSwipeDistX = originSwipeDistY = kSwipeDistance;
    RegisterMethod("InputButtonDown", &PageMainGameInput::InputButtonDown);
    RegisterMethod("InputButtonStay", &PageMainGameInput::InputButtonStay);
    RegisterMethod("InputButtonUp", &PageMainGameInput::InputButtonUp);
    // Invoke and CancelInvoke find the method by this name, so the string must match the ones used
    // in InputButtonDown.
    RegisterMethod("ResetDoubleTap", &PageMainGameInput::ResetDoubleTap);
    // Modules::pageMainGame is this component: the page's named calls that others make through
    // it are passed on to the page beside it.
    RegisterMethod("ShowMissionsChallenge", &PageMainGameInput::ShowMissionsChallenge);
    RegisterMethod("AudoHideChallenge", &PageMainGameInput::AudoHideChallenge);
    RegisterMethod("ReCreateButtonItemBuys", &PageMainGameInput::ReCreateButtonItemBuys);
}

void PageMainGameInput::ShowMissionsChallenge() {
    if (auto* page = GetComponent<PageMainGame>()) page->ShowMissionsChallenge();
}
void PageMainGameInput::AudoHideChallenge() {
    if (auto* page = GetComponent<PageMainGame>()) page->AudoHideChallenge();
}
void PageMainGameInput::ReCreateButtonItemBuys() {
    if (auto* page = GetComponent<PageMainGame>()) page->ReCreateButtonItemBuys();
}

// The originals are copied before Start applies the sensitivity setting; copied later, they would
// hold thresholds already adjusted.
void PageMainGameInput::Awake() {
    originSwipeDistY = minSwipeDistY;
    originSwipeDistX = minSwipeDistX;
    Modules::pageMainGame = this;
}

void PageMainGameInput::Start() {
    Modules::UpdateValueSensitivity();
}

void PageMainGameInput::OnEnable() {
    Bind();
}
void PageMainGameInput::OnDisable() {
    Unbind();
}

// Safe to repeat: the same area returns early, so no listener is added twice. A new area first
// drops the old listeners, and a null one leaves nothing bound.
void PageMainGameInput::Bind() {
    engine::TouchArea* area = touchArea.get();
    if (binding_->area.get() == area) return;
    Unbind();
    if (!area) return;
    binding_->area = area;
    binding_->down = area->onDown.AddListener([this] { InputButtonDown(); });
    binding_->held = area->onHeld.AddListener([this] { InputButtonStay(); });
    binding_->up = area->onUp.AddListener([this] { InputButtonUp(); });
}

void PageMainGameInput::Unbind() {
    // A destroyed area took its listeners with it.
    if (engine::TouchArea* area = binding_->area.get()) {
        area->onDown.RemoveListener(binding_->down);
        area->onHeld.RemoveListener(binding_->held);
        area->onUp.RemoveListener(binding_->up);
    }
    *binding_ = Binding{};
}

void PageMainGameInput::Update() {
    // The scene may assign or replace the area after the page is enabled.
    if (touchArea.get() != binding_->area.get()) Bind();
    // Dropping the gesture here keeps a finger held through the pause from completing a swipe
    // afterwards; a new press is needed. The return also ignores keys while paused.
    if (Paused()) {
        firstSwipe = false;
        oldSwipe.clear();
        return;
    }
    ReadKeys();
}

void PageMainGameInput::ReadKeys() {
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A)) RunSwipe(Swipe::left, true);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D)) RunSwipe(Swipe::right, true);
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::W)) RunSwipe(Swipe::up, true);
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::S)) RunSwipe(Swipe::down, true);
    if (Input::GetKeyDown(KeyCode::Space)) RunDoubleTap();
}

void PageMainGameInput::InputButtonDown() {
    glm::vec2 pointer = Input::mousePosition();
    // The tap distance is in reference pixels and scales with screen width: with a reference width
    // of 720 and a screen 1440 wide, the range is 20 pixels.
    float tapRange = static_cast<float>(Screen::width) / Modules::KTCScenes.x * kDoubleTapDistance;
    if (glm::distance(pointer, oldTap) > tapRange) {
        oldTap = pointer;
        // Only the latest first tap may time out: an older pending reset would cut its window short.
        CancelInvoke("ResetDoubleTap");
        Invoke("ResetDoubleTap", kDoubleTapSeconds);
    } else {
        RunDoubleTap();
        // Forgetting the pair makes a third quick tap start a new one instead of triggering a
        // second double tap.
        oldTap = kNoTap;
    }
    // Runs for both taps, so the second tap of a pair can still grow into a swipe.
    startPos = pointer;
    firstSwipe = true;
}

void PageMainGameInput::InputButtonStay() {
    if (Paused()) {
        firstSwipe = false;
        oldSwipe.clear();
        return;
    }
    if (!firstSwipe) return;
    glm::vec2 moved = Input::mousePosition() - startPos;
    float dx = std::fabs(moved.x), dy = std::fabs(moved.y);
    // The longer axis decides the direction, and a tie counts as vertical. With a threshold of 22
    // and no scaling, a move of (30, 12) is a right swipe, while (20, 12) waits for the next hold.
    if (dx > dy) {
        if (dx <= minSwipeDistX * static_cast<float>(Screen::width) / Modules::KTCScenes.x) return;
        Recognised(moved.x > 0.0f ? Swipe::right : Swipe::left);
    } else {
        if (dy <= minSwipeDistY * static_cast<float>(Screen::height) / Modules::KTCScenes.y) return;
        // Screen y points up.
        Recognised(moved.y > 0.0f ? Swipe::up : Swipe::down);
    }
}

void PageMainGameInput::Recognised(Swipe swipe) {
    // Has to be read before oldSwipe is overwritten: it is true when no swipe has been recorded
    // since the last release or pause.
    bool checkMoreMove = oldSwipe.empty();
    oldSwipe = Word(swipe);
    firstSwipe = false;
    RunSwipe(swipe, checkMoreMove);
}

void PageMainGameInput::InputButtonUp() {
    firstSwipe = false;
    oldSwipe.clear();
}

void PageMainGameInput::ResetDoubleTap() {
    oldTap = kNoTap;
}

// Keys come here directly: each press is a gesture of its own.
void PageMainGameInput::RunSwipe(Swipe swipe, bool checkMoreMove) {
    HeroController* hero = Hero();
    if (!hero) return;
    switch (swipe) {
        case Swipe::left:
            return hero->MoveLeft(checkMoreMove);
        case Swipe::right:
            return hero->MoveRight(checkMoreMove);
        case Swipe::up:
            return hero->MoveUp(checkMoreMove);
        case Swipe::down:
            return hero->MoveDown(checkMoreMove);
    }
}

void PageMainGameInput::RunDoubleTap() {
    if (HeroController* hero = Hero()) hero->UseSkis();
}

bool PageMainGameInput::Paused() {
    // Compares with exactly zero, so slowed time still accepts input.
    return engine::Time::timeScale == 0.0f;
}

HeroController* PageMainGameInput::Hero() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

const char* PageMainGameInput::Word(Swipe swipe) {
    switch (swipe) {
        case Swipe::left:
            return "left";
        case Swipe::right:
            return "right";
        case Swipe::up:
            return "up";
        case Swipe::down:
            return "down";
    }
    return "";
}

}  // namespace Korvane::Dashvale
