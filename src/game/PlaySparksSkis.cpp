/*
 * Stops and then replays the sparks of the chosen side; an unset side does nothing.
 */
#include "game/PlaySparksSkis.h"

#include "engine/render/ParticleSystem.h"

namespace Korvane::Dashvale {

void PlaySparksSkis::PlayParticle(bool leftSide) {
    engine::ParticleSystem* system = (leftSide ? parLeft : parRight).get();
    if (!system) return;
    system->Stop();
    system->Play();
}

}  // namespace Korvane::Dashvale
