#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// The spare board a character carries: shown while the player owns hoverboards and none is
// under the character's feet.
class CheckUseSkis : public engine::Component {
  public:
    CheckUseSkis() = default;
    CheckUseSkis(const CheckUseSkis&) = default;

    engine::Ref<engine::GameObject> boneControllSkis;
    engine::Ref<engine::GameObject> meshShowSkis;

    void FixedUpdate() override;
};

}  // namespace Korvane::Dashvale
