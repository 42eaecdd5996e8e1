#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The hot-air balloon pick-up: a blocky striped envelope over a wicker basket whose bottom is at
// the reach of a standing hero's raised hands. The hero takes a copy of
// the pick-up along, so the same model is what carries the hero.
class BalloonBuilder {
  public:
    BalloonBuilder() = delete;

    // Height of the basket's bottom above the pick-up's origin (the hero's feet).
    static constexpr float kBasketBottom = 2.3f;
    // Top of the envelope above the origin.
    static constexpr float kHeight = 9.0f;

    // The model node "Balloon" under `parent`, at its origin.
    static engine::GameObject* Build(engine::GameObject* parent);
};

}  // namespace Korvane::Dashvale
