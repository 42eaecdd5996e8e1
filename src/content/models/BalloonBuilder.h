#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The hot-air balloon pick-up: a blocky striped envelope over a wicker basket with a hand bar at
// the reach of a standing hero's raised hands. The hero takes a copy of
// the pick-up along, so the same model is what carries the hero.
class BalloonBuilder {
  public:
    BalloonBuilder() = delete;

    // Height of the hand bar above the pick-up's origin (the hero's feet): the reach of raised
    // hands. The bar hangs on two lines under the basket, so that the hero rides clear of it.
    static constexpr float kBarHeight = 2.25f;
    // Height of the basket's bottom above the origin.
    static constexpr float kBasketBottom = 3.5f;
    // Top of the envelope above the origin.
    static constexpr float kHeight = 10.2f;

    // The model node "Balloon" under `parent`, at its origin.
    static engine::GameObject* Build(engine::GameObject* parent);
};

}  // namespace Korvane::Dashvale
