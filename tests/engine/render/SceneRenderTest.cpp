/*
 * Renders small 3D scenes and compares chosen pixels with colours calculated by hand. The fixture
 * supplies a camera and a sun, the Add helpers place objects, and Frame steps the world, which
 * makes the renderer draw, then reads the picture back. Tests change settings, layers, materials
 * or the context between frames, and use Camera::WorldToScreenPoint to find the pixel to probe.
 * RenderSettings is static state shared by all of them, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>

#include "GlWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGround{0.5f, 0.5f, 0.5f, 1};
const glm::vec4 kFog{0.2f, 0.6f, 0.3f, 1};
const glm::vec4 kSky{0.1f, 0.2f, 0.9f, 1};

// Light sums above 1 are clamped before conversion, as they saturate on screen, so {1.2, 0.2, 0}
// becomes 255, 51, 0. Alpha is fixed at opaque.
glm::u8vec4 Bytes(glm::vec3 c) {
    return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f), 255);
}

// Alpha is compared as well, so an expected colour must carry all four channels.
void ExpectNear(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance, const char* what) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance)
            << what << ": got " << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
            << " expected " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
}

// A camera at (0, 1, −5) looking along +z, a sun 60° down (so faces turned to the camera get
// half its light), ambient 0.2, the backdrop blue and the fog green.
class SceneRender : public GlWindowFixture {
  protected:
    void SetUp() override {
        GlWindowFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be
        // checked here before anything uses the window.
        if (HasFatalFailure()) return;
        RenderSettings::Reset();
        RenderSettings::backdropColor = kSky;
        RenderSettings::fogColor = kFog;
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 1, -5});
        camera = cam->AddComponent<Camera>();
        auto* sun = GameObject::Create("Sun");
        sun->transform()->SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
        light = sun->AddComponent<Light>();
        light->ambient = glm::vec3(0.2f);
    }
    // The settings outlive the fixture object, so fog or bending switched on by one test would
    // otherwise show up in the next.
    void TearDown() override { RenderSettings::Reset(); }

    // Each object gets a Material of its own, so a test can later change one object's material
    // without touching the others. The mesh may be shared.
    GameObject* Add(const char* name, std::shared_ptr<Mesh> mesh, glm::vec4 color, glm::vec3 position) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
        return go;
    }
    GameObject* AddCube(glm::vec3 position, glm::vec4 color = kRed) {
        return Add("Cube", Mesh::Box(), color, position);
    }
    // Placed far ahead so that its surface runs past the fog's end and reaches up to just below
    // the horizon.
    void AddGround() { Add("Ground", Mesh::Plane({400, 400}), kGround, {0, 0, 150}); }

    // Every call advances the world by a sixtieth of a second as well as drawing, so particles and
    // other timed things move on between two frames.
    std::vector<uint8_t> Frame() {
        world.Step(1.0f / 60.0f);
        return Read();
    }
    // Mean row of the pixels that are mostly red, or −1 when there are none.
    float RedRow(const std::vector<uint8_t>& px) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                glm::u8vec4 p = At(px, x, y);
                // The sky is mostly blue and fails the test on p.b, so only the object is
                // averaged. The comma keeps both updates under the one condition. Rows count up
                // from the bottom, so a smaller mean is lower on screen.
                if (p.r > 120 && p.g < 60 && p.b < 60) sum += y, ++n;
            }
        return n ? static_cast<float>(sum / n) : -1.0f;
    }

    // Constructed with the fixture, before SetUp runs, and destroyed before the inherited world it
    // was given.
    Renderer renderer{world};
    // These two point at components of objects in the first scene, so they must not be used after
    // another scene has been loaded.
    Camera* camera = nullptr;
    Light* light = nullptr;
};

TEST_F(SceneRender, LitRedCubeInTheCentreAndFogAtTheFarEnd) {
    AddCube({0, 1, 0});
    AddGround();
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 30;
    auto px = Frame();
    // Front face: ambient 0.2 + half the sun's light.
    ExpectNear(At(px, kWidth / 2, kHeight / 2), Bytes({0.7f, 0, 0}), 2, "cube");
    // Ground just below the horizon lies beyond the fog's end; near the bottom it is close by.
    // Its light: ambient 0.2 + sin 60° of the sun.
    ExpectNear(At(px, 3, kHeight / 2 - 2), Bytes(glm::vec3(kFog)), 2, "far ground");
    // Close enough to be free of fog: 0.5 × (0.2 + 0.866) = 0.533, about 136 in each channel.
    // Column 3 keeps clear of the cube in the centre.
    ExpectNear(At(px, 3, 2), Bytes(glm::vec3(kGround) * (0.2f + 0.8660254f)), 3, "near ground");
    // Checked while fog is on, because the backdrop must keep its own colour and not fade to
    // green.
    ExpectNear(At(px, 3, kHeight - 3), Bytes(glm::vec3(kSky)), 1, "backdrop");
    EXPECT_EQ(renderer.stats().meshesDrawn, 2);

    // The same pixel again without fog, which proves that the green above came from the fog and
    // not from the ground's material.
    RenderSettings::fog = false;
    px = Frame();
    ExpectNear(At(px, 3, kHeight / 2 - 2), Bytes(glm::vec3(kGround) * (0.2f + 0.8660254f)), 3,
               "far ground, no fog");
}

TEST_F(SceneRender, CullingMaskDecidesWhichLayersAreDrawn) {
    GameObject* cube = AddCube({0, 1, 0});
    cube->layer = 8;
    struct Case {
        uint32_t mask;
        bool drawn;
    };
    // Layer n is drawn when bit n of the mask is set. For layer 8 that is 1 << 8 = 256: the second
    // mask clears just that bit, the last one keeps only layer 0.
    for (Case c : {Case{0xFFFFFFFFu, true}, Case{~(1u << 8), false}, Case{1u << 8, true}, Case{1u, false}}) {
        camera->cullingMask = c.mask;
        auto px = Frame();
        glm::u8vec4 centre = At(px, kWidth / 2, kHeight / 2);
        // A drawn cube is 0.7 red, about 178; a skipped one leaves the sky, whose blue of about
        // 230 fails the second half.
        EXPECT_EQ(centre.r > 150 && centre.b < 50, c.drawn) << std::hex << "mask " << c.mask;
    }
}

TEST_F(SceneRender, CurvedWorldBendsFarGeometryDownAndLeavesNearGeometry) {
    // Full ambient light makes every face saturated red, so RedRow finds the whole cube whatever
    // way its faces are turned.
    light->ambient = glm::vec3(1.0f);
    GameObject* far = AddCube({0, 1, 60});
    // Four times the size gives RedRow enough pixels at this distance, and brings the front face
    // to z = 58, which is 63 ahead of the camera.
    far->transform()->SetLocalScale(glm::vec3(4.0f));
    float straight = RedRow(Frame());
    ASSERT_GT(straight, 0) << "the far cube is on screen";
    RenderSettings::curvedWorld = true;
    // The drop grows with the square of the distance: 0.002 × 63 × 63 = 7.94.
    RenderSettings::curveDown = 0.002f;  // 8 units down at 63 ahead
    float bent = RedRow(Frame());
    ASSERT_GT(bent, 0);
    EXPECT_LT(bent, straight - 10) << "far geometry sinks below the horizon";
    // The renderer and Camera::WorldToScreenPoint agree on where it went.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 1, 60}).y, bent, 2.0f);

    // Hidden so that RedRow averages the near cube alone.
    far->SetActive(false);
    // Only 2.5 ahead of the camera, where the drop is 0.002 × 2.5 × 2.5 = 0.0125 units, less than
    // the half row allowed below.
    GameObject* near = AddCube({0, 1, -2.5f});
    near->transform()->SetLocalScale(glm::vec3(0.3f));
    float nearBent = RedRow(Frame());
    RenderSettings::curvedWorld = false;
    float nearStraight = RedRow(Frame());
    EXPECT_NEAR(nearBent, nearStraight, 0.5f) << "the bend grows with distance";
}

TEST_F(SceneRender, FrontFacesAxesAndMainCamera) {
    light->ambient = glm::vec3(1.0f);
    // +x is to the right of the picture; a one-sided quad is seen only from its front.
    GameObject* right = Add("Right", Mesh::Quad(), kRed, {1.5f, 1, 0});
    GameObject* back = Add("Back", Mesh::Quad(), {0, 1, 0, 1}, {-1.5f, 1, 0});
    // Half a turn about the y axis points the quad's front away from the camera.
    back->transform()->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto px = Frame();
    glm::vec3 onScreen = camera->WorldToScreenPoint({1.5f, 1, 0});
    EXPECT_GT(onScreen.x, kWidth / 2);
    // The z of a screen point is the distance ahead of the camera: 0 − (−5) = 5.
    EXPECT_NEAR(onScreen.z, 5.0f, 1e-3f);
    ExpectNear(At(px, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y)), Bytes({1, 0, 0}), 1,
               "front");
    glm::vec3 backOnScreen = camera->WorldToScreenPoint({-1.5f, 1, 0});
    ExpectNear(At(px, static_cast<int>(backOnScreen.x), static_cast<int>(backOnScreen.y)),
               Bytes(glm::vec3(kSky)), 1, "back face culled");
    // The pixel that showed sky must now show the quad's green, with nothing else changed.
    back->GetComponent<MeshRenderer>()->material->doubleSided = true;
    px = Frame();
    EXPECT_GT(At(px, static_cast<int>(backOnScreen.x), static_cast<int>(backOnScreen.y)).g, 200)
        << "double-sided";
    // A mirrored object keeps its outside out.
    right->transform()->SetLocalScale({-1, 1, 1});
    px = Frame();
    ExpectNear(At(px, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y)), Bytes({1, 0, 0}), 1,
               "mirrored");

    // "MainCamera" wins over an earlier camera; cameras draw in depth order.
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    other->depth = 1;
    other->clearFlags = CameraClearFlags::SolidColor;
    other->backgroundColor = {1, 1, 0, 1};
    // With no layers to draw, this camera contributes only its yellow background. Yellow at the
    // corner therefore means that it cleared after the other camera had drawn.
    other->cullingMask = 0;
    px = Frame();
    ExpectNear(At(px, 1, 1), {255, 255, 0, 255}, 1, "the deeper camera drew last");
    EXPECT_EQ(renderer.stats().cameras, 2);
}

TEST_F(SceneRender, MergedPartsKeepTheirColoursAndTransparencyBlends) {
    light->ambient = glm::vec3(1.0f);
    // Two unit boxes centred 1.2 apart leave a gap of 0.2. Their colours are baked into the one
    // mesh, and the white material leaves them unchanged.
    auto merged = MeshBuilder()
                      .AddBox({-0.6f, 0, 0}, glm::vec3(1), {1, 0, 0, 1})
                      .AddBox({0.6f, 0, 0}, glm::vec3(1), {0, 0, 1, 1})
                      .Build();
    Add("Model", merged, {1, 1, 1, 1}, {0, 1, 0});
    // Half a unit in front of the boxes' front faces at z = −0.5, and covering only y 0.75..1.25
    // of the red one.
    Add("Glass", Mesh::Quad({0.5f, 0.5f}), {1, 1, 1, 0.5f}, {-0.6f, 1, -1});
    auto px = Frame();
    // Probed at y = 0.6, below the glass, so the bare red is seen.
    glm::vec3 left = camera->WorldToScreenPoint({-0.6f, 0.6f, -0.5f});
    glm::vec3 rightPart = camera->WorldToScreenPoint({0.6f, 1, -0.5f});
    glm::vec3 glass = camera->WorldToScreenPoint({-0.6f, 1, -1});
    ExpectNear(At(px, int(left.x), int(left.y)), {255, 0, 0, 255}, 1, "red part");
    ExpectNear(At(px, int(rightPart.x), int(rightPart.y)), {0, 0, 255, 255}, 1, "blue part");
    // Half white over red keeps red at 255, while green and blue rise from 0 to half of 255.
    ExpectNear(At(px, int(glass.x), int(glass.y)), {255, 128, 128, 255}, 2, "half white over red");
}

TEST_F(SceneRender, ParticleBurstIsDrawnAsCameraFacingQuads) {
    auto* go = GameObject::Create("Sparkles");
    go->transform()->SetPosition({0, 1, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    // Play() below is meant to be the only start, and with no steady emission the burst alone
    // makes up the exact count of 20.
    ps->playOnAwake = false;
    ps->burstCount = 20;
    ps->emissionRate = 0;
    // Without speed every particle stays at the emitter, so the centre pixel is certain to be
    // covered.
    ps->startSpeed = {0, 0};
    ps->startSize = {1.5f, 1.5f};
    ps->startLifetime = {1, 1};
    // Equal start and end colours keep the age of a particle from altering its colour.
    ps->startColor = ps->endColor = {1, 1, 0, 1};
    ps->Play();
    auto px = Frame();
    EXPECT_EQ(renderer.stats().particlesDrawn, 20);
    glm::u8vec4 centre = At(px, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, 60);
    go->layer = 3;
    camera->cullingMask = ~(1u << 3);
    px = Frame();
    // The particles live for a second and only two sixtieths have passed, so the zero comes from
    // the mask and not from their expiry.
    EXPECT_EQ(renderer.stats().particlesDrawn, 0);
}

TEST_F(SceneRender, MaterialTextureReadsUprightAndEmissiveGlowsWithoutLight) {
    light->SetEnabled(false);  // no light: ambient white, colours as they are
    // Left half red, right half blue; top row green, so a flipped picture would show.
    const uint8_t px4[] = {0, 255, 0, 255, 0, 255, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255};
    auto texture = std::make_shared<Texture>(2, 2, px4);
    texture->SetNearestFilter(true);
    // The quad spans x −1..1 and y 0..2, so each texel covers one unit. The lower probes hit texel
    // centres; the top probe at x = 0 falls between two texels that are both green.
    GameObject* sign = Add("Sign", Mesh::Quad({2, 2}), {1, 1, 1, 1}, {0, 1, 0});
    sign->GetComponent<MeshRenderer>()->material->texture = texture;
    auto glow = std::make_shared<Material>(glm::vec4(0, 0, 0, 1));
    glow->emissive = {1, 1, 0};
    // The white material that Add makes is replaced at once. The new one is black, so any colour
    // seen on the lamp is emissive.
    Add("Lamp", Mesh::Box(glm::vec3(0.5f)), {1, 1, 1, 1}, {1.3f, 2.5f, 0})
        ->GetComponent<MeshRenderer>()
        ->material = glow;
    auto px = Frame();
    auto at = [&](glm::vec3 p) {
        glm::vec3 s = camera->WorldToScreenPoint(p);
        return At(px, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    ExpectNear(at({-0.5f, 0.5f, 0}), {255, 0, 0, 255}, 1, "bottom left");
    ExpectNear(at({0.5f, 0.5f, 0}), {0, 0, 255, 255}, 1, "bottom right");
    ExpectNear(at({0.0f, 1.5f, 0}), {0, 255, 0, 255}, 1, "top");
    // A box of 0.5 has its front face 0.25 nearer than its centre.
    ExpectNear(at({1.3f, 2.5f, -0.25f}), {255, 255, 0, 255}, 1, "emissive");
}

TEST_F(SceneRender, DontDestroyOnLoadObjectsAreDrawnAcrossSceneLoads) {
    GameObject* kept = AddCube({0, 1, 0});
    kept->DontDestroyOnLoad();
    world.RegisterScene("Next", [](Scene&) {
        auto* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 1, -5});
        cam->AddComponent<Camera>();
    });
    // From here on the fixture's camera and light belong to the scene that was left.
    ASSERT_TRUE(world.LoadSceneNow("Next"));
    auto px = Frame();
    EXPECT_EQ(renderer.stats().cameras, 1) << "the first scene's camera is gone";
    // Sunlit, the cube would reach only about 178, so a value above 200 also shows that the old
    // light no longer counts.
    EXPECT_GT(At(px, kWidth / 2, kHeight / 2).r, 200) << "the kept cube is drawn (unlit: no light now)";
}

// Covers pixels 4..13 in both directions whatever the target's size, so the probe at (5, 5) falls
// inside it.
class Badge : public RenderOverlay {
  public:
    void DrawOverlay(Renderer2D& r2d, int, int) override { r2d.DrawQuad({4, 4, 10, 10}, {1, 1, 1, 1}); }
};

TEST_F(SceneRender, RenderTargetOverlayAndPngScreenshot) {
    AddCube({0, 1, 0});
    Badge badge;
    renderer.AddOverlay(&badge);
    RenderTarget target(60, 40);
    renderer.SetTarget(&target);
    // Frame() would read a block of the window's size, while this target is 60 × 40, so stepping
    // and reading are done separately.
    world.Step(1.0f / 60.0f);
    std::vector<uint8_t> px;
    ASSERT_TRUE(Screenshot::ReadPixels(60, 40, px));
    EXPECT_EQ(Screenshot::PixelAt(px, 60, 40, 5, 5), glm::u8vec4(255, 255, 255, 255))
        << "overlay over the scene";
    glm::u8vec4 centre = Screenshot::PixelAt(px, 60, 40, 30, 20);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.b, 50);

    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("dv_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(Screenshot::Save(path, 60, 40));
    std::ifstream in(path, std::ios::binary);
    // Enough for the 8-byte signature, the length and name of the first chunk (4 bytes each), then
    // width at 16 and height at 20, both with the highest byte first.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 60) << "width in IHDR";
    EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 40) << "height in IHDR";
    // No temporary file may remain beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_FALSE(Screenshot::Save((dir / "missing" / "shot.png").string(), 60, 40))
        << "a bad folder fails cleanly";
    std::filesystem::remove_all(dir);
    // The target and the badge are locals and die before the fixture's renderer, so it must let go
    // of both pointers here.
    renderer.SetTarget(nullptr);
    renderer.RemoveOverlay(&badge);
}

TEST_F(SceneRender, ALostContextIsRebuiltFromTheCpuCopies) {
    AddCube({0, 1, 0});
    auto px = Frame();
    // Makes sure the cube was really drawn with the first context, otherwise the rebuild below
    // would prove nothing.
    ASSERT_GT(At(px, kWidth / 2, kHeight / 2).r, 150);
    window.Close();
    world.Step(1.0f / 60.0f);  // no context: nothing drawn, nothing breaks
    // Only the base SetUp is called, to open a new window. The fixture's own would add a second
    // camera and sun to the world, which has kept its objects.
    GlWindowFixture::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    px = Frame();
    ExpectNear(At(px, kWidth / 2, kHeight / 2), Bytes({0.7f, 0, 0}), 2, "cube after a new context");
}

}  // namespace
