#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// A pooled pick-up effect: a sound and the particle systems of its children, played together.
class PlayParticle : public engine::Component {
  public:
    PlayParticle() = default;
    PlayParticle(const PlayParticle&) = default;

    engine::AudioClipPtr audioPlay;

    bool IsPlay() const;
    void Play(bool isCoins);
};

}  // namespace Korvane::Dashvale
