#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TypeBarrier.h"
#include "game/TypeFalling.h"

namespace Korvane::Dashvale {

// What the contact classification needs to know about a solid obstacle. Data only: the rules
// that read it live with the hero's contact handling.
class BarrierInformation : public engine::Component {
  public:
    BarrierInformation() = default;
    BarrierInformation(const BarrierInformation&) = default;

    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;
    // The object hidden when the obstacle is cleared; its own object unless set.
    engine::Ref<engine::GameObject> parentBarrier;

    void Awake() override;
};

}  // namespace Korvane::Dashvale
