#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane::Dashvale {

// Puts a copy of objectCheck under its own object when created.
class AddChangeMesh : public engine::Component {
  public:
    AddChangeMesh() = default;
    AddChangeMesh(const AddChangeMesh&) = default;

    engine::Ref<engine::GameObject> objectCheck;

    void Awake() override;
};

}  // namespace Korvane::Dashvale
