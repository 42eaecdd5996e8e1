#include "content/autopilot/AutopilotFinger.h"

#include "engine/core/Input.h"

namespace Korvane::Dashvale {
namespace {

constexpr float kReferenceWidth = 480.0f;
constexpr float kReferenceHeight = 800.0f;
// In the middle of the screen, clear of the in-run buttons along the edges.
constexpr glm::vec2 kSpotA{200.0f, 420.0f};
constexpr glm::vec2 kSpotB{280.0f, 380.0f};
// Past every swipe threshold at any sensitivity.
constexpr float kSwipeReference = 120.0f;

}  // namespace

glm::vec2 AutopilotFinger::ToScreen(glm::vec2 reference) {
    return {reference.x / kReferenceWidth * static_cast<float>(engine::Screen::width),
            (1.0f - reference.y / kReferenceHeight) * static_cast<float>(engine::Screen::height)};
}

glm::vec2 AutopilotFinger::Spot() const {
    return otherSpot_ ? kSpotB : kSpotA;
}

void AutopilotFinger::BeforeFrame() {
    switch (state_) {
        case State::up:
            engine::Input::QueuePointerDown(ToScreen(Spot()));
            state_ = State::down;
            break;
        case State::down:
            state_ = State::resting;
            break;
        case State::resting:
            break;
        case State::tapped:
        case State::tappedTwice:
            // Up and down again on the same spot: the second touch of the double tap.
            engine::Input::QueuePointerUp(engine::Input::mousePosition());
            engine::Input::QueuePointerDown(ToScreen(Spot()));
            state_ = state_ == State::tapped ? State::tappedTwice : State::down;
            break;
        case State::swiped:
            // Lift and put the thumb down elsewhere in one frame: a new touch, no double tap.
            engine::Input::QueuePointerUp(engine::Input::mousePosition());
            otherSpot_ = !otherSpot_;
            engine::Input::QueuePointerDown(ToScreen(Spot()));
            state_ = State::down;
            break;
    }
}

bool AutopilotFinger::Swipe(Direction direction) {
    if (state_ != State::resting) return false;
    glm::vec2 to = Spot();
    switch (direction) {
        case Direction::left:
            to.x -= kSwipeReference;
            break;
        case Direction::right:
            to.x += kSwipeReference;
            break;
        case Direction::up:
            to.y -= kSwipeReference;
            break;  // reference y grows downwards
        case Direction::down:
            to.y += kSwipeReference;
            break;
    }
    engine::Input::QueuePointerMove(ToScreen(to));
    state_ = State::swiped;
    return true;
}

bool AutopilotFinger::DoubleTap() {
    if (state_ != State::resting) return false;
    // The resting touch may be older than the double tap's window: two more touches make sure.
    state_ = State::tapped;
    return true;
}

void AutopilotFinger::Lift() {
    if (state_ != State::up) engine::Input::QueuePointerUp(engine::Input::mousePosition());
    state_ = State::up;
}

}  // namespace Korvane::Dashvale
