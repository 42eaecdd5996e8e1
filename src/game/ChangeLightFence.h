#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Korvane::Dashvale {

// A signal lamp on the fences that changes colour now and then, each lamp on its own clock so
// a row of them never blinks in step.
class ChangeLightFence : public engine::Component {
  public:
    ChangeLightFence();
    ChangeLightFence(const ChangeLightFence&) = default;

    std::shared_ptr<engine::Material> lightRed, lightGreen, lightYellow;
    glm::vec2 timeChange{5.0f, 10.0f};
    bool lightRedNow = true;
    bool lightYellowNow = false;
    engine::Ref<engine::MeshRenderer> myMesh;

    void Awake() override;
    void UpdateNewLight();

  private:
    void ScheduleNext();
};

}  // namespace Korvane::Dashvale
