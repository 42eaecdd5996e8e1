/*
 * Copies the chosen look's mesh and material onto the parent's renderer, and its glow onto the
 * parent's "Glow" child, each time this component is enabled.
 */
#include "game/ChangeMeshHoverboard.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void ChangeMeshHoverboard::OnEnable() {
    Apply(Modules::codeSkisUse);
}

bool ChangeMeshHoverboard::Apply(const std::string& code) {
    engine::GameObject* board = gameObject()->parent();
    if (!board) return false;
    for (const SetupMeshHoverboard& look : listHoverboard) {
        // The first entry with the code wins; later duplicates are not reached.
        if (look.id != code) continue;
        if (auto* deck = board->GetComponent<engine::MeshRenderer>()) {
            deck->mesh = look.mesh;
            deck->material = look.material;
        }
        engine::GameObject* glow = board->FindChild("Glow");
        // A look without a glow mesh leaves the pads with whatever they had before.
        if (auto* pads = glow ? glow->GetComponent<engine::MeshRenderer>() : nullptr; pads && look.glowMesh) {
            pads->mesh = look.glowMesh;
            pads->material = look.glowMaterial;
        }
        return true;
    }
    return false;
}

}  // namespace Korvane::Dashvale
