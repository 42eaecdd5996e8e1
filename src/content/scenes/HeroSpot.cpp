/*
 * Finds the world point that a separate camera sees at the bottom centre of an interface rectangle
 * and stands a floor there, scaled to the rectangle's height. Build makes the stage and links it
 * to the page; enabling and disabling the component then shows and hides it. LateUpdate repeats
 * the placing, so the floor follows changes of window size and layout.
 */
#include "content/scenes/HeroSpot.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/UiKit.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"

namespace Korvane::Dashvale {

void HeroSpot::OnEnable() {
    if (engine::GameObject* s = stage.get()) s->SetActive(true);
    PlaceFloor();
}

void HeroSpot::OnDisable() {
    if (engine::GameObject* s = stage.get()) s->SetActive(false);
}

void HeroSpot::LateUpdate() {
    PlaceFloor();
}

void HeroSpot::PlaceFloor() {
    const engine::Camera* eye = camera.get();
    engine::GameObject* ground = floor.get();
    const engine::RectTransform* hole = spot.get();
    if (!eye || !ground || !hole) return;
    const float width = static_cast<float>(std::max(engine::Screen::width, 1));
    const float height = static_cast<float>(std::max(engine::Screen::height, 1));
    const glm::vec4 r = hole->screenRect();  // pixels, origin bottom-left
    const float tanHalf = std::tan(glm::radians(eye->fieldOfView * 0.5f));
    const float d = distance;
    // At 30 degrees and distance 8 the view is about 4.29 units high. On a 1000-pixel screen a
    // 420-pixel spot spans about 1.8 of them, so the scale set below comes out near 1.
    const float perPixel = 2.0f * d * tanHalf / height;  // world units per pixel at the floor
    const glm::vec2 feet(r.x + r.z * 0.5f, r.y);
    // The offset is added without the camera's rotation, so it holds only while the stage camera
    // keeps the unturned pose Build leaves it in.
    const glm::vec3 at(((feet.x / width) * 2.0f - 1.0f) * d * tanHalf * (width / height),
                       ((feet.y / height) * 2.0f - 1.0f) * d * tanHalf, d);
    engine::Transform* t = ground->transform();
    t->SetPosition(eye->transform()->position() + at);
    // The one-pixel minimum keeps the scale above zero when the spot has no height.
    t->SetLocalScale(glm::vec3(std::max(r.w, 1.0f) * perPixel / modelHeight));
}

HeroSpot* HeroSpot::Build(engine::GameObject* page, const char* stageName, const UiRect& rect,
                          glm::vec3 stagePoint, glm::vec4 backdrop) {
    engine::GameObject* root = engine::GameObject::Create(stageName);
    root->transform()->SetPosition(stagePoint);
    engine::GameObject* eye = engine::GameObject::Create("ShowCamera", root);
    auto* view = eye->AddComponent<engine::Camera>();
    view->fieldOfView = 30.0f;
    view->nearClipPlane = 0.5f;
    view->farClipPlane = 40.0f;
    view->clearFlags = engine::CameraClearFlags::SolidColor;
    view->backgroundColor = glm::vec4(glm::vec3(backdrop), 1.0f);
    view->depth = 10.0f;
    engine::GameObject* ground = engine::GameObject::Create("Floor", root);
    root->SetActive(false);

    auto* self = page->AddComponent<HeroSpot>();
    self->spot = UiKit::Node(page, "HeroSpot", rect)->GetComponent<engine::RectTransform>();
    self->stage = root;
    self->camera = view;
    self->floor = ground;
    return self;
}

}  // namespace Korvane::Dashvale
