#pragma once
#include <memory>
#include <string_view>

#include "content/models/BoardLook.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// Builds a hoverboard: the deck (one coloured mesh on the root: outline, grip, paint, fins,
// pods) and a child "Glow" with the lit hover pads. The root sits at ground level with the
// deck's top at Skeleton::kDeckTop, nose along +z, so it goes on the rider's BoneSkis as it is.
class BoardBuilder {
  public:
    static engine::GameObject* Build(const BoardLook& look, engine::GameObject* parent = nullptr);
    // Null for an unknown code.
    static engine::GameObject* Build(std::string_view code, engine::GameObject* parent = nullptr);
    // The deck alone: the look a hoverboard model takes on when another board is chosen.
    static std::shared_ptr<engine::Mesh> DeckMesh(const BoardLook& look);

  private:
    static void Outline(engine::MeshBuilder& mb, const BoardLook& look, float y, float thickness, float inset,
                        glm::vec4 color);
    static void Paint(engine::MeshBuilder& mb, const BoardLook& look, float y);
    static void Trim(engine::MeshBuilder& mb, const BoardLook& look);
    static engine::MeshBuilder Pads(const BoardLook& look);
};

}  // namespace Korvane::Dashvale
