#pragma once
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Korvane::Dashvale {

// One hoverboard's look: the deck's mesh and material, and those of its glowing pads (the
// board model's child "Glow"), for the board code `id`.
struct SetupMeshHoverboard {
    std::string id;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Mesh> glowMesh;
    std::shared_ptr<engine::Material> glowMaterial;
};

}  // namespace Korvane::Dashvale
