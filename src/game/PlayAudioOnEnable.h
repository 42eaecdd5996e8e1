#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// The bonus-text sound, each time its object appears.
class PlayAudioOnEnable : public engine::Component {
  public:
    PlayAudioOnEnable() = default;
    PlayAudioOnEnable(const PlayAudioOnEnable&) = default;

    void OnEnable() override;
};

}  // namespace Korvane::Dashvale
