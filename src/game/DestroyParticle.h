#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// A one-shot effect: plays its sound (one of a list, when given) and removes itself once its
// particles are done, `timeMore` seconds later; a negative `timeMore` keeps it.
class DestroyParticle : public engine::Component {
  public:
    DestroyParticle() = default;
    DestroyParticle(const DestroyParticle&) = default;

    engine::AudioClipPtr sound;
    std::vector<engine::AudioClipPtr> listSound;
    float timeMore = 0.0f;

    void Awake() override;
};

}  // namespace Korvane::Dashvale
