#pragma once

namespace engine {

class Renderer2D;

// Something drawn in screen space over the 3D scene (the interface). Registered with
// Renderer::AddOverlay; each frame the renderer calls Begin on its Renderer2D, then DrawOverlay
// of every overlay in registration order, then End. width and height are the target's pixels.
class RenderOverlay {
  public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay(Renderer2D& renderer2D, int width, int height) = 0;
};

}  // namespace engine
