#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/TypeItems.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace Korvane::Dashvale {

// The turning models of the pick-ups: one low-poly look per kind, the letters A–Z of the
// challenges and the mission item kinds with their panel icons. Every model is a node whose
// origin is the pick-up's origin, its shape standing about 1 unit up, so a pick-up turns it
// about its own vertical axis. Meshes are made once and shared by every copy.
class PickupModels {
  public:
    PickupModels() = delete;

    static constexpr float kLift = 1.0f;

    // A "Model" node under `parent` with the kind's look (a coin is the bare disc, no lift).
    static engine::GameObject* Build(TypeItems kind, engine::GameObject* parent);
    static const std::shared_ptr<engine::Mesh>& CoinMesh();

    // A letter of the challenge word, A–Z; null for any other character.
    static engine::GameObject* Letter(char letter, engine::GameObject* parent);

    struct MissionKind {
        std::string name;
        engine::Sprite icon;
    };
    // The mission item kinds in their index order (the mission records name them by index).
    static const std::vector<MissionKind>& MissionKinds();
    static engine::GameObject* MissionItem(size_t kind, engine::GameObject* parent);
};

}  // namespace Korvane::Dashvale
