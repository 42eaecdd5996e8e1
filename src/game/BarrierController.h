#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// On each placeable obstacle: whether it appears when its segment is placed, and the own
// movement of trains with their horn.
class BarrierController : public engine::Component {
  public:
    BarrierController();
    BarrierController(const BarrierController&) = default;

    float lengthBarrier = 0.0f;
    int percentShow = 100;
    float speedMove = 0.0f;  // per physics step and unit of speedGame; negative runs at the hero
    engine::Ref<engine::GameObject> objectOther;
    float farMoreHide = 0.0f;
    engine::Ref<engine::GameObject> listLights;
    engine::AudioClipPtr audioHorn;
    int percentPlay = 100;
    float distancePlay = 70.0f;
    bool statusPlay = false;
    bool startNow = false;

    void CallStart();
    void ResetBarrier();
    void FixedUpdate() override;

    // Shows and starts an alternative the way the segment reset starts a display.
    static void StartOther(engine::GameObject& other);
    // The guide and game-state rules that obstacles and pick-ups share, for something whose
    // near end stands at `z`.
    static bool StateAllows(float z);

  private:
    bool MayAppear() const;
    float Rear() const;
    void DecideHorn();
};

}  // namespace Korvane::Dashvale
