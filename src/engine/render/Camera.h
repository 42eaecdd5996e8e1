#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class CameraClearFlags : uint8_t {
    Backdrop,    // RenderSettings::backdropColor (the scene's sky)
    SolidColor,  // backgroundColor
    Depth,       // keep the colours of cameras drawn before, clear depth only
    Nothing,
};

// A perspective view from its object's transform: +z ahead, +y up, +x to the right of the
// picture. Cameras draw in increasing depth order; each draws the layers in its culling mask.
class Camera final : public Component {
  public:
    Camera() = default;
    Camera(const Camera&) = default;  // a copy registers itself when it is enabled

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Backdrop;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is drawn
    float depth = 0.0f;

    // The enabled camera on an object tagged "MainCamera", else the first enabled camera; null
    // when there is none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // Screen pixels of a world point (origin bottom-left, Screen size) with z = the distance
    // ahead of the camera; follows the curved world when it is on. z < 0: behind the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // Where the curved world shows a world point (unchanged when the setting is off).
    glm::vec3 BendPoint(glm::vec3 world) const;
    // The bend's ground axes: x, y = ahead (x-z plane), z, w = right (x-z plane).
    glm::vec4 bendAxes() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
