#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Camera;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class RenderOverlay;
class RenderTarget;
class World;

// Draws the loaded scenes (the active one and the DontDestroyOnLoad one) at the end of every
// frame: every camera in depth order, each with the meshes and particles of the layers in its
// culling mask, then the screen-space overlays. Opaque meshes are sorted by material and mesh to
// keep state changes low; transparent ones are drawn after them, farthest first. Without a GL
// context nothing is drawn and nothing fails (overlays still run, into a Renderer2D that only
// counts). No heap allocation in a steady frame.
//
// It does not swap buffers: the driver (the app) swaps after World::Step.
class Renderer final : public WorldSystem {
  public:
    struct Stats {
        int cameras = 0;
        int meshesDrawn = 0;
        int meshesCulled = 0;
        int particlesDrawn = 0;
        int overlayDrawCalls = 0;  // the interface's batches
        int drawCalls = 0;         // every GL draw of the frame, the overlays' included
    };

    // Registers with the world. If the world ends first the renderer simply stops drawing.
    explicit Renderer(World& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the current world (the last one made that still exists), or null.
    static Renderer* Current();

    // Frames are drawn at each step's end while `drawing`; a tool that wants only some of a
    // long run's frames (a contact sheet) switches it off between them.
    bool drawing = true;

    void OnFrameEnd() override {
        if (drawing) Render();
    }
    void OnWorldDestroyed() override { world_ = nullptr; }
    void Render();

    // Draw into an offscreen target instead of the window (null: the window again).
    void SetTarget(RenderTarget* target) { target_ = target; }
    // Size of what is drawn into: the target, else Screen::width × Screen::height.
    int targetWidth() const;
    int targetHeight() const;

    void AddOverlay(RenderOverlay* overlay);
    void RemoveOverlay(RenderOverlay* overlay);
    Renderer2D& renderer2D() { return renderer2D_; }
    const Stats& stats() const { return stats_; }

  private:
    struct Gpu;
    struct Item;     // a mesh renderer found this frame
    struct DrawRef;  // an item seen by the camera being drawn
    bool EnsureGpu();
    void Gather();
    void Walk(const GameObject& object);
    void DrawCamera(const Camera& camera, float aspect);
    void Clear(const Camera& camera);
    void CollectVisible(const Camera& camera, const glm::mat4& viewProjection);
    void SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection, bool meshes);
    void DrawMeshes(const std::vector<DrawRef>& list, bool mergeSmall);
    void AppendMerged(const Item& item, const Mesh& mesh);
    void ApplyMaterial(const Material& material);
    void DrawParticles(const Camera& camera, const glm::mat4& viewProjection);
    void AppendParticleQuads(const ParticleSystem& system, const Camera& camera);
    void DrawOverlays(int width, int height);

    World* world_;
    Renderer* previous_ = nullptr;
    RenderTarget* target_ = nullptr;
    std::unique_ptr<Gpu> gpu_;
    Renderer2D renderer2D_;
    std::vector<RenderOverlay*> overlays_;
    std::vector<Item> items_;
    std::vector<const ParticleSystem*> particleSystems_;
    std::vector<const Camera*> cameras_;
    std::vector<DrawRef> opaque_, transparent_;
    Stats stats_;
};

}  // namespace engine
