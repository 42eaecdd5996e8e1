#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
struct Collision;
}

namespace Korvane::Dashvale {

// A piece of the bonus road that gives way once the hero has run onto it: it sags, springs
// back, waits a moment and then drops out of the world. The hero's ground probe treats a piece
// whose trap has started as no ground.
class BonusRoadDown : public engine::Component {
  public:
    BonusRoadDown();
    BonusRoadDown(const BonusRoadDown&) = default;

    engine::Ref<engine::GameObject> parentTran;
    glm::vec2 timeFall{0.1f, 0.5f};
    float timeDownStart = 0.2f;
    float timeDownEnd = 0.4f;
    float timeDownTrap = 2.0f;
    float speedDownStart = 16.0f;
    float speedDownEnd = 8.0f;
    float speedDownTrap = 70.0f;
    int percentPlay = 100;

    bool statusRun = false;
    float runStart = 0.0f;
    float runEnd = 0.0f;
    float runTrap = 0.0f;
    bool startRunStart = false;
    bool startRunEnd = false;
    bool startRunTrap = false;

    void StartTrap();
    bool GetStatusTrap() const { return startRunTrap; }

    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Update() override;

  private:
    void Lower(float speed);
    // Advances one phase by this frame: moves the piece and answers whether the phase ended.
    bool RunPhase(float& elapsed, float length, float speed);
};

}  // namespace Korvane::Dashvale
