#pragma once
#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/render/RenderOverlay.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class GameObject;
class Renderer;
class Renderer2D;
class World;
struct UIDrawContext;

// Draws every active root canvas, lowest sort order first, each in hierarchy order (parents
// under children, earlier siblings under later ones), with canvas-group alpha and RectMask2D
// clipping. Layouts are brought up to date first. No allocation in a steady frame.
//
// Either over the 3D scene, as an overlay of the Renderer (destroy it before that renderer),
// or on its own at the end of each frame of a world without a 3D renderer.
class UIRenderer final : public WorldSystem, public RenderOverlay {
  public:
    explicit UIRenderer(Renderer& renderer);
    explicit UIRenderer(World& world);
    ~UIRenderer() override;
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    void OnFrameEnd() override;
    void OnWorldDestroyed() override { world_ = nullptr; }
    void DrawOverlay(Renderer2D& renderer2D, int width, int height) override;
    void DrawCanvases(Renderer2D& renderer2D);
    // Its own 2D renderer in the stand-alone mode (null over a 3D renderer).
    Renderer2D* ownRenderer() const { return own_.get(); }

  private:
    void DrawTree(GameObject* object, UIDrawContext& context, CanvasGroup::State state);
    Renderer* renderer_ = nullptr;
    World* world_ = nullptr;
    std::unique_ptr<Renderer2D> own_;
};

}  // namespace engine
