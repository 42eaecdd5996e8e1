#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// Opens its settings box as soon as it is created, and hides it on request.
class AboutGame : public engine::Component {
  public:
    AboutGame();
    AboutGame(const AboutGame&) = default;

    engine::Ref<engine::GameObject> settingBox;

    void HideSettingBox();
    void Awake() override;
};

}  // namespace Korvane::Dashvale
