/*
 * Plays the effect's sound on creation and schedules the object's removal.
 */
#include "game/DestroyParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void DestroyParticle::Awake() {
    if (!listSound.empty())
        sound = listSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listSound.size())))];
    if (sound) Modules::PlayAudioClipFree(sound, sound->name == "EatCoin");
    // Comes after the sound, so an effect that is kept still plays it.
    if (timeMore < 0.0f) return;
    const auto* system = GetComponent<engine::ParticleSystem>();
    // A duration of 2 with timeMore 0.5 removes it after 2.5 seconds.
    engine::Object::Destroy(gameObject(), timeMore + (system ? system->duration : 0.0f));
}

}  // namespace Korvane::Dashvale
