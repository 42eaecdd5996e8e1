#pragma once
#include <glm/glm.hpp>

namespace Korvane::Dashvale {

// A thumb resting on the in-run touch area, through the same queued pointer events a player's
// finger makes. A swipe is one move far past the threshold: the page recognises it at the start
// of the next frame, so a command asked for before a frame acts in it. After a swipe the thumb
// lifts and comes down again for the next one (one touch makes one swipe), alternately at two
// points far enough apart never to count as a double tap.
class AutopilotFinger {
  public:
    enum class Direction { left, right, up, down };

    // Call once before each frame.
    void BeforeFrame();
    // Whether a swipe asked for now acts in the coming frame.
    bool ready() const { return state_ == State::resting; }
    // False when the thumb is not ready.
    bool Swipe(Direction direction);
    // Two quick taps on the same spot: the hoverboard. False when the thumb is not ready.
    bool DoubleTap();
    // Lifts the thumb (at the end of steering).
    void Lift();

  private:
    enum class State { up, down, resting, swiped, tapped, tappedTwice };
    glm::vec2 Spot() const;
    static glm::vec2 ToScreen(glm::vec2 reference);

    State state_ = State::up;
    bool otherSpot_ = false;
};

}  // namespace Korvane::Dashvale
