/*
 * Builds the six gear templates under a deactivated holder and publishes them through Modules.
 * Each model is named after its role and given its mounting places. The board, the right shoe and
 * the magnet also get a coin pull, and the board gets two spark emitters and the looks of all
 * catalogued boards. Board makes the hoverboard alone and doesn't hide the holder itself; Build
 * does that before it creates anything.
 */
#include "content/models/PowerUpModels.h"

#include <string>

#include "content/models/BoardBuilder.h"
#include "content/models/BoardCatalog.h"
#include "content/models/GearBuilder.h"
#include "content/models/GearMounts.h"
#include "content/models/Pose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ChangeMeshHoverboard.h"
#include "game/ItemAddHero.h"
#include "game/MagnetController.h"
#include "game/PlaySparksSkis.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// Copies each mount listed for the role into the component, one entry per body and bone. The role
// has to be spelled as GearMounts knows it.
void Mount(engine::GameObject& model, std::string_view role) {
    auto* setup = model.AddComponent<ItemAddHero>();
    for (const GearMount& m : GearMounts::For(role))
        setup->setupItem.push_back(SetupItemBody{std::string(m.codeBody), std::string(m.nameBoneAdd),
                                                 m.localPoint, m.localAngle, m.localScale});
}

// The three pulling models share one radius, speed and arrival distance, so only the type tells
// them apart.
void Pull(engine::GameObject& model, MagnetController::TypeMagnet type) {
    auto* magnet = model.AddComponent<MagnetController>();
    magnet->typeMagnet = type;
    magnet->radiusMagnet = PowerUpModels::kPullRadius;
    magnet->speedMove = PowerUpModels::kPullPerStep;
    magnet->radiusEnd = PowerUpModels::kArrival;
}

// `side` is -1 for left and 1 for right. It places the emitter 0.35 out from the middle, slightly
// behind the board's origin, and aims the sparks outwards, up and back.
engine::ParticleSystem* Sparks(engine::GameObject& board, const char* name, float side) {
    engine::GameObject* node = engine::GameObject::Create(name, &board);
    node->transform()->SetLocalPosition({side * 0.35f, 0.1f, -0.3f});
    auto* system = node->AddComponent<engine::ParticleSystem>();
    // Stays quiet until it is played. A burst of 24 plus 0.4 s at 40 a second comes to 40
    // particles, within the cap of 48.
    system->playOnAwake = false;
    system->duration = 0.4f;
    system->burstCount = 24;
    system->emissionRate = 40.0f;
    system->maxParticles = 48;
    system->startLifetime = {0.2f, 0.4f};
    system->startSpeed = {3.0f, 6.0f};
    system->startSize = {0.05f, 0.09f};
    system->startColor = {1.0f, 0.85f, 0.35f, 1.0f};
    system->endColor = {1.0f, 0.4f, 0.1f, 0.0f};
    system->gravity = {0.0f, -9.0f, 0.0f};
    system->direction = {side, 0.5f, -1.0f};
    system->spreadAngle = 35.0f;
    // Sparks already thrown stay behind in the world instead of travelling along with the board.
    system->simulationSpace = engine::ParticleSimulationSpace::World;
    system->additive = true;
    return system;
}

// Every board's look, taken from a board built for it, so a copy of the template can wear any.
std::vector<SetupMeshHoverboard> BoardLooks(engine::GameObject& scratch) {
    // Entries follow the catalogue's order, each under its board's code. A board without a
    // renderer or a "Glow" child still gets an entry, with those fields left at their defaults.
    std::vector<SetupMeshHoverboard> looks;
    for (const BoardLook& look : BoardCatalog::Boards()) {
        engine::GameObject* board = BoardBuilder::Build(look, &scratch);
        SetupMeshHoverboard entry;
        entry.id = std::string(look.code);
        if (auto* deck = board->GetComponent<engine::MeshRenderer>())
            entry.mesh = deck->mesh, entry.material = deck->material;
        engine::GameObject* glow = board->FindChild("Glow");
        if (auto* pads = glow ? glow->GetComponent<engine::MeshRenderer>() : nullptr)
            entry.glowMesh = pads->mesh, entry.glowMaterial = pads->material;
        looks.push_back(std::move(entry));
        // The board was needed only for its meshes and materials, which the entry holds by now.
        // Without this, one extra board per catalogue entry would stay under the holder beside the
        // real templates.
        engine::Object::Destroy(board);
    }
    return looks;
}

// Passes null through, so Board can name the result first and test it afterwards.
engine::GameObject* Named(engine::GameObject* model, const char* role) {
    if (model) model->name = role;
    return model;
}

}  // namespace

engine::GameObject* PowerUpModels::Board(engine::GameObject& holder, std::string_view boardCode) {
    engine::GameObject* board = Named(BoardBuilder::Build(boardCode, &holder), "Skis");
    // Leaves before any component is added, so an unknown code has no half-made template and the
    // caller can choose another.
    if (!board) return nullptr;
    Mount(*board, "Skis");
    Pull(*board, MagnetController::TypeMagnet::hoverboard);
    // The chosen board can change after the template is made: each copy takes its look when shown.
    engine::GameObject::Create("ChangeMesh", board)->AddComponent<ChangeMeshHoverboard>()->listHoverboard =
        BoardLooks(holder);
    auto* sparks = board->AddComponent<PlaySparksSkis>();
    sparks->parLeft = Sparks(*board, "SparksLeft", -1.0f);
    sparks->parRight = Sparks(*board, "SparksRight", 1.0f);
    return board;
}

void PowerUpModels::Build(engine::GameObject& holder, std::string_view boardCode) {
    holder.SetActive(false);  // templates only: nothing of them runs
    engine::GameObject* board = Board(holder, boardCode);
    // An unknown code falls back to board 001, so a bad saved choice needn't leave the runner
    // without a hoverboard.
    if (!board) board = Board(holder, "001");
    engine::GameObject* left = Named(GearBuilder::Sneaker(Side::Left, &holder), "ShoeLeft");
    engine::GameObject* right = Named(GearBuilder::Sneaker(Side::Right, &holder), "ShoeRight");
    engine::GameObject* magnet = Named(GearBuilder::Magnet(&holder), "Magnet");
    engine::GameObject* rocket = Named(GearBuilder::Jetpack(&holder), "Rocket");
    engine::GameObject* cable = Named(GearBuilder::Hoverbike(&holder), "Cable");
    Mount(*left, "ShoeLeft");
    Mount(*right, "ShoeRight");
    // One shoe pulls for the pair.
    Pull(*right, MagnetController::TypeMagnet::sneaker);
    Mount(*magnet, "Magnet");
    Pull(*magnet, MagnetController::TypeMagnet::magnet);
    Mount(*rocket, "Rocket");
    Mount(*cable, "Cable");
    // Modules receives the holder's own children, not copies. A second call would build another
    // set and point Modules at it, while the first set stays under its holder.
    Modules::itemSkis = board;
    Modules::itemShoeLeft = left;
    Modules::itemShoeRight = right;
    Modules::itemMagnet = magnet;
    Modules::itemRocket = rocket;
    Modules::itemCable = cable;
}

}  // namespace Korvane::Dashvale
