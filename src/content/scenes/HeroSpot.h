#pragma once
#include <glm/glm.hpp>

#include "content/scenes/UiRect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Dashvale {

// A character standing in a page of the interface. The interface draws over every camera and
// cannot hold 3D models, so the models stand on a stage of their own far below the street, whose
// camera paints the page's backdrop under the interface while the page is shown. Each frame the
// stage's floor is put where the page's spot (an empty interface rectangle) is on the screen:
// the floor's origin at the spot's bottom centre, `modelHeight` floor units as tall as the spot,
// +x to the right of the picture and +z away from the viewer. Models go under `floor`.
class HeroSpot : public engine::Component {
  public:
    HeroSpot() = default;
    HeroSpot(const HeroSpot&) = default;

    engine::Ref<engine::RectTransform> spot;
    engine::Ref<engine::GameObject> stage;  // the stage's root, shown with the page
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> floor;
    float distance = 8.0f;     // from the camera to the floor's origin
    float modelHeight = 1.8f;  // floor units the spot's height stands for (a character's height)

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The stage named `stageName` at `stagePoint` (its camera clearing to `backdrop`), the spot
    // at `rect` in `page`, and the component on `page`, the page's container.
    static HeroSpot* Build(engine::GameObject* page, const char* stageName, const UiRect& rect,
                           glm::vec3 stagePoint, glm::vec4 backdrop);

  private:
    void PlaceFloor();
};

}  // namespace Korvane::Dashvale
