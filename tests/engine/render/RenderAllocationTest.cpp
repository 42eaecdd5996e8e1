/*
 * Renders a busy scene in a real GL context until its buffers have settled, then requires that
 * further frames allocate nothing from C++ code. Opaque and translucent boxes, fog, the curved
 * world, a particle stream and an overlay are all switched on, so one count covers their drawing
 * paths together.
 */
#include <gtest/gtest.h>

#include "AllocCounter.h"
#include "GlWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

// The GL driver allocates with malloc, which the counter does not see: what is counted is
// our own C++ code.
namespace {

using namespace engine;

class Hud : public RenderOverlay {
  public:
    void DrawOverlay(Renderer2D& r2d, int width, int height) override {
        // The clip covers half the window's height and is popped before returning, so it does not
        // reach later drawing.
        r2d.PushClipRect({0, 0, static_cast<float>(width), static_cast<float>(height) / 2});
        for (int i = 0; i < 40; ++i) r2d.DrawQuad({i * 2.0f, 10, 2, 2}, {1, 1, 1, 0.5f});
        r2d.PopClipRect();
    }
};

using RenderAllocation = GlWindowFixture;

TEST_F(RenderAllocation, SteadyRenderedFrameAllocatesNothing) {
    Renderer renderer(world);
    Hud hud;
    renderer.AddOverlay(&hud);
    RenderSettings::fog = true;
    RenderSettings::curvedWorld = true;
    auto* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 3, -8});
    cam->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>();
    std::shared_ptr<Material> materials[5];
    // The first four materials are opaque and the fifth has an alpha of 0.5, so boxes of both
    // kinds are in the scene.
    for (int i = 0; i < 5; ++i)
        materials[i] = std::make_shared<Material>(glm::vec4(0.2f * i, 0.5f, 1, i == 4 ? 0.5f : 1));
    auto box = Mesh::Box();
    for (int i = 0; i < 60; ++i) {
        auto* go = GameObject::Create("Box");
        go->transform()->SetPosition({(i % 6) - 3.0f, 0, i * 2.0f});
        go->AddComponent<MeshRenderer>(box, materials[i % 5]);
    }
    auto* ps = GameObject::Create("Stream")->AddComponent<ParticleSystem>();
    ps->loop = true;
    // About one new particle per frame, so emission keeps running while allocations are counted.
    ps->emissionRate = 60;
    ps->simulationSpace = ParticleSimulationSpace::World;

    world.RunFrames(90, 1.0f / 60.0f);  // warm up: GPU objects, buffers at their steady size
    // These guard against a hollow pass: a scene with nothing in view would allocate nothing
    // either.
    ASSERT_GT(renderer.stats().meshesDrawn, 10);
    ASSERT_GT(renderer.stats().particlesDrawn, 10);
    // Taken after the warm-up and the checks above, so what they allocate stays out of the
    // difference.
    const long before = alloc_counter::Count();
    world.RunFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    // The render settings are static, so fog and curvature would otherwise carry over into later
    // tests.
    RenderSettings::Reset();
}

}  // namespace
