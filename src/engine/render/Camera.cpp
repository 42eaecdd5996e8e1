/*
 * Keeps the list of enabled cameras and does the maths that takes a world point to the screen.
 * OnEnable and OnDisable edit one shared list, which main() searches in the order of enabling.
 * WorldToScreenPoint runs the whole path: BendPoint shifts the point along bendAxes, then the view
 * and projection matrices and the divide by w turn it into pixels. No matrix is cached, so a
 * changed transform or setting shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras = [] {
        std::vector<Camera*> v;
        v.reserve(16);
        return v;
    }();
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// loop's iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    return Registry().empty() ? nullptr : Registry().front();
}

glm::mat4 Camera::viewMatrix() const {
    const Transform* t = transform();
    // Only position and rotation go in, so scaling the object does not change the view.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    // The scene looks along +z; GL's eye space looks along −z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // The projection divides by the aspect, the plane distance and the tangent of half the angle,
    // so none of them may reach zero.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, nearPlane, farPlane);
}

glm::vec4 Camera::bendAxes() const {
    glm::vec3 f = transform()->forward();
    glm::vec2 ahead{f.x, f.z};
    if (glm::length(ahead) < 1e-4f) {  // looking straight down or up: "ahead" is the picture's up
        glm::vec3 u = transform()->up() * (f.y < 0.0f ? 1.0f : -1.0f);
        ahead = {u.x, u.z};
    }
    ahead = glm::length(ahead) > 1e-6f ? glm::normalize(ahead) : glm::vec2(0.0f, 1.0f);
    // Right of "ahead" with +x right, +z ahead: (z, −x).
    return {ahead.x, ahead.y, ahead.y, -ahead.x};
}

glm::vec3 Camera::BendPoint(glm::vec3 p) const {
    if (!RenderSettings::curvedWorld) return p;
    const glm::vec4 axes = bendAxes();
    const glm::vec3 rel = p - transform()->position();
    // No bend up to the start distance, then it grows with the square: with a start of 10, a point
    // 30 ahead has d = 20 and k = 400.
    const float d = std::max(rel.x * axes.x + rel.z * axes.y - RenderSettings::curveStartDistance, 0.0f);
    const float k = d * d;
    p.y -= RenderSettings::curveDown * k;
    p.x += axes.z * RenderSettings::curveSideways * k;
    p.z += axes.w * RenderSettings::curveSideways * k;
    return p;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    const glm::vec4 clip =
        projectionMatrix(w / std::max(h, 1.0f)) * viewMatrix() * glm::vec4(BendPoint(world), 1.0f);
    // w is the distance ahead; in the camera's own plane the divide has no usable result, so the
    // caller gets zeros.
    if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f, 0.0f};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, clip.w};
}

}  // namespace engine
