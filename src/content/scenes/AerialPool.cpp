/*
 * Stocks the aerial pool with pick-ups, their effects and the hidden models other code copies
 * from. The controller is attached first because the later steps append to its lists: coins, then
 * power-ups, then three kinds of particle effect. Items are built inactive, while effect objects
 * stay active and wait with their particle systems not playing. Model templates take another path,
 * going to the shared lists in Modules instead of to the controller.
 */
#include "content/scenes/AerialPool.h"

#include <array>
#include <string>

#include "content/models/PickupModels.h"
#include "content/sound/GameSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/HeroTuning.h"
#include "game/HighItemsController.h"
#include "game/ItemInformation.h"
#include "game/MoveToMagnet.h"
#include "game/PlayParticle.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

constexpr float kCoinLift = 1.0f;

// Flights do not start flights: the aerial pool offers the jetpack and the hoverbike only
// while the trampoline flies (HighItemsController leaves them out otherwise).
constexpr std::array<TypeItems, 5> kAerialPowerUps{TypeItems::sneaker, TypeItems::magnet, TypeItems::jetpack,
                                                   TypeItems::xpoint, TypeItems::hoverbike};

// The object is inactive before a caller adds components, so everything attached afterwards goes
// onto an inactive object.
GameObject* Hidden(GameObject* parent, std::string name) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->SetActive(false);
    return object;
}

void Trigger(GameObject* object, glm::vec3 size, glm::vec3 centre) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->center = centre;
    box->isTrigger = true;
}

// A coin's box is centred on its origin, reaching 0.45 up and down, so a coin is placed by its
// middle. The power-ups get a box two units tall centred at height 1, which spans 0 to 2, so they
// are placed by their foot. Coins alone are prepared for the magnet.
GameObject* AerialItem(GameObject* pool, TypeItems kind, const std::string& name) {
    GameObject* object = Hidden(pool, name);
    auto* item = object->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->heightItem = true;
    item->meshShow = PickupModels::Build(kind, object);
    if (kind == TypeItems::coin) {
        Trigger(object, {0.9f, 0.9f, 0.6f}, glm::vec3(0.0f));
        MoveToMagnet::Prepare(*object);
    } else
        Trigger(object, {1.0f, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    return object;
}

// The vec2 fields are ranges with the low end first; Effect relies on that order when it takes
// life.y as the longest life.
struct Burst {
    glm::vec4 colour;
    int count;
    glm::vec2 speed, size, life;
    float gravity;
    engine::ParticleSimulationSpace space;
};

// The sound sits on the outer object and the particles on a child. A null sound is accepted here
// and is what the sparkles pass.
GameObject* Effect(GameObject* pool, const std::string& name, const Burst& b, engine::AudioClipPtr sound) {
    GameObject* effect = GameObject::Create(name, pool);
    effect->AddComponent<PlayParticle>()->audioPlay = std::move(sound);
    auto* system = GameObject::Create("Particles", effect)->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;  // the pool decides when it plays
    system->loop = false;
    // Lasts as long as the longest-lived particle, 0.45 seconds for the coin burst.
    system->duration = b.life.y;
    system->burstCount = b.count;
    system->emissionRate = 0.0f;
    // With no steady emission the burst is the whole output, so its count is also enough as the
    // limit.
    system->maxParticles = b.count;
    system->startLifetime = b.life;
    system->startSpeed = b.speed;
    system->startSize = b.size;
    system->endSizeScale = 0.2f;
    system->startColor = b.colour;
    // Same tint with zero alpha, so particles fade out without changing colour.
    system->endColor = glm::vec4(glm::vec3(b.colour), 0.0f);
    system->gravity = {0.0f, b.gravity, 0.0f};
    system->spreadAngle = 180.0f;
    system->simulationSpace = b.space;
    system->additive = true;
    system->Reserve();
    return effect;
}

void Effects(GameObject* pool, HighItemsController& items) {
    GameSounds& sounds = GameSounds::Shared();
    // Simulated in local space without gravity, so the sparkles travel with their object. The two
    // bursts below use world space and stay where they were released.
    const Burst sparkle{{1.0f, 0.95f, 0.6f, 1.0f},
                        10,
                        {0.5f, 1.5f},
                        {0.15f, 0.3f},
                        {0.3f, 0.6f},
                        0.0f,
                        engine::ParticleSimulationSpace::Local};
    const Burst coin{{1.0f, 0.82f, 0.2f, 1.0f},
                     12,
                     {2.0f, 4.0f},
                     {0.12f, 0.25f},
                     {0.25f, 0.45f},
                     -6.0f,
                     engine::ParticleSimulationSpace::World};
    const Burst item{{0.6f, 0.9f, 1.0f, 1.0f},
                     24,
                     {3.0f, 6.0f},
                     {0.2f, 0.4f},
                     {0.35f, 0.6f},
                     -4.0f,
                     engine::ParticleSimulationSpace::World};
    for (int i = 0; i < AerialPool::kSparkles; ++i)
        items.listParCoins.emplace_back(Effect(pool, "ParCoin" + std::to_string(i), sparkle, nullptr));
    const engine::AudioClipPtr coinSound = sounds.GetClip("coin");
    for (int i = 0; i < AerialPool::kCoinEffects; ++i)
        items.listParEatCoins.emplace_back(Effect(pool, "ParEatCoin" + std::to_string(i), coin, coinSound));
    const engine::AudioClipPtr itemSound = sounds.GetClip("powerUp");
    for (int i = 0; i < AerialPool::kItemEffects; ++i)
        items.listParEatItems.emplace_back(Effect(pool, "ParEatItem" + std::to_string(i), item, itemSound));
}

// Templates to copy from: they stay hidden and never take part in a run.
void ListModels(GameObject* pool) {
    // One inactive parent for the mission and letter models alike.
    GameObject* templates = Hidden(pool, "PickupTemplates");
    Modules::listMissions.clear();
    const auto& kinds = PickupModels::MissionKinds();
    for (size_t k = 0; k < kinds.size(); ++k)
        Modules::listMissions.push_back({kinds[k].icon, PickupModels::MissionItem(k, templates)});
    Modules::listChallenge.clear();
    // Both ends are included, giving 26 entries, each keyed by its one-letter string.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        Modules::listChallenge.push_back({std::string(1, letter), PickupModels::Letter(letter, templates)});
}

}  // namespace

void AerialPool::Build(GameObject& pool) {
    auto* items = pool.AddComponent<HighItemsController>();
    // The lines hang where a flying hero's body is (its feet at the jetpack's height, coins a
    // unit up as on the street); the field's own default would put them out of reach.
    items->heighItems = HeroTuning::Shared().jumpRocketHeight + kCoinLift;
    for (int i = 0; i < kCoins; ++i)
        items->listCoins.emplace_back(AerialItem(&pool, TypeItems::coin, "AerialCoin" + std::to_string(i)));
    // Five kinds with three copies each make 15 entries grouped by kind: three sneakers, then
    // three magnets, and so on.
    for (TypeItems kind : kAerialPowerUps)
        for (int i = 0; i < kEachPowerUp; ++i)
            items->listItems.emplace_back(
                AerialItem(&pool, kind, "Aerial_" + std::string(TypeItemsName(kind)) + std::to_string(i)));
    Effects(&pool, *items);
    ListModels(&pool);
}

}  // namespace Korvane::Dashvale
