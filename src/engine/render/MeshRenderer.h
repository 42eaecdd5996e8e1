#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh at its object's transform with a material (white when none). The renderer finds
// it by walking the loaded scenes: it is drawn while it is enabled and its object is active, and
// when its object's layer is in the camera's culling mask.
class MeshRenderer final : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> material_)
        : mesh(std::move(mesh_)), material(std::move(material_)) {}
    MeshRenderer(const MeshRenderer&) = default;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Kept for the authored scenes; this renderer draws no shadows (blob shadows are objects).
    bool castShadows = true;
    bool receiveShadows = true;
};

}  // namespace engine
