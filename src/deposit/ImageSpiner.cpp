#include "deposit/ImageSpiner.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace NetWork {

void ImageSpiner::Awake() {
    rtf = GetComponent<engine::RectTransform>();
}

void ImageSpiner::Update() {
    const float step = speed * engine::Time::deltaTime;
    if (step == 0.0f) return;
    // The z turn is applied first of the three Euler angles, so a turn about the local z axis
    // changes z alone and keeps the tilt and yaw.
    engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() * glm::angleAxis(glm::radians(step), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace NetWork
