#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Korvane::Dashvale {

// The sparks a hoverboard throws on the side that scraped something.
class PlaySparksSkis : public engine::Component {
  public:
    PlaySparksSkis() = default;
    PlaySparksSkis(const PlaySparksSkis&) = default;

    engine::Ref<engine::ParticleSystem> parLeft, parRight;

    void PlayParticle(bool leftSide);
};

}  // namespace Korvane::Dashvale
