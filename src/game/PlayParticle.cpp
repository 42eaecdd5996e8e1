/*
 * Plays an effect's sound and its direct children's particle systems together, and reports whether
 * the effect is still running.
 */
#include "game/PlayParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

// The first child speaks for the whole effect: if it has no particle system the answer is false,
// whatever the other children do.
bool PlayParticle::IsPlay() const {
    engine::Transform* t = transform();
    if (t->childCount() == 0) return false;
    auto* system = t->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
    return system && system->isPlaying();
}

void PlayParticle::Play(bool isCoins) {
    if (audioPlay) Modules::PlayAudioClipFree(audioPlay, isCoins);
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* system = t->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>())
            system->Play();
}

}  // namespace Korvane::Dashvale
