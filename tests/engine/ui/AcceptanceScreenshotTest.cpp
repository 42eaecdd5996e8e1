/*
 * Renders one complete picture, a lit 3D scene with interface labels on top, saves it as a PNG and
 * then checks the same pixels. The scene, the canvas and the labels must all exist before the
 * single world step, which lays out the text and draws everything. Read then fetches the pixels
 * that both the file and the checks use. The label checks look for anything that is not sky inside
 * each label's box, so they rely on plain backdrop behind the text.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "GlUiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

using namespace engine;

namespace {

const glm::vec4 kSky{0.1f, 0.2f, 0.6f, 1.0f};
const glm::vec4 kFog{0.25f, 0.55f, 0.35f, 1.0f};

// The media acceptance picture: a red cube on a ground fading into fog, under three labels
// (English, Arabic, Japanese) drawn by the interface over the 3D scene, rendered offscreen and
// saved as PNG in the build folder.
class AcceptanceScreenshot : public GlUiFixture<540, 960> {
  protected:
    void SetUp() override {
        GlUiFixture::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself.
        if (HasFatalFailure()) return;
        RenderSettings::Reset();
        RenderSettings::backdropColor = kSky;
        RenderSettings::fogColor = kFog;
        RenderSettings::fog = true;
        RenderSettings::fogStartDistance = 10;
        RenderSettings::fogEndDistance = 30;
    }
    void TearDown() override { RenderSettings::Reset(); }

    void BuildScene() {
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 1, -5});
        cam->AddComponent<Camera>();
        auto* sun = GameObject::Create("Sun");
        sun->transform()->SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
        sun->AddComponent<Light>()->ambient = glm::vec3(0.2f);
        auto* cube = GameObject::Create("Cube");
        cube->transform()->SetPosition({0, 1, 0});
        cube->AddComponent<MeshRenderer>(Mesh::Box(), std::make_shared<Material>(glm::vec4(1, 0, 0, 1)));
        auto* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, 0, 150});
        ground->AddComponent<MeshRenderer>(Mesh::Plane({400, 400}),
                                           std::make_shared<Material>(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)));
    }

    // Adds a label stretched across the canvas, with its upper edge the given distance below the
    // canvas's top. At a height of 70, the distances 30, 120 and 210 used below give bands
    // 30..100, 120..190 and 210..280, so no label's ink falls into another's box.
    Text* Label(Canvas* canvas, const char* name, const std::string& text, const char* language, float top,
                TextAnchor alignment) {
        auto* go = GameObject::Create(name, canvas->gameObject());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        // Anchors and pivot are at the top and y points up, so moving down takes a negative value.
        rt->anchoredPosition = {0, -top};
        rt->sizeDelta = {-40, 70};  // 20 units in from each side
        auto* label = go->AddComponent<Text>();
        label->text = text;
        // The font is chosen by language, since the three texts need different scripts.
        label->font = FontLibrary::Instance().ForLanguage(language);
        label->fontSize = 40;
        label->alignment = alignment;
        label->color = {1, 1, 1, 1};
        return label;
    }

    // The tolerance of 3 absorbs rounding. Partly covered glyph edges that differ by more count as
    // ink.
    bool IsSky(glm::u8vec4 p) const {
        const glm::vec3 sky = glm::round(glm::vec3(kSky) * 255.0f);
        return std::abs(p.r - sky.r) <= 3 && std::abs(p.g - sky.g) <= 3 && std::abs(p.b - sky.b) <= 3;
    }
    // Columns of a label's box holding ink (anything but the sky).
    std::vector<int> InkColumns(glm::vec4 box) const {
        std::vector<int> columns;
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.z); ++x)
            for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.w); ++y)
                if (!IsSky(At(x, y))) {
                    // One inked pixel is enough for a column, so each is listed once. Because x is
                    // the outer loop the list is ascending: front() is the leftmost ink and back()
                    // the rightmost.
                    columns.push_back(x);
                    break;
                }
        return columns;
    }
};

TEST_F(AcceptanceScreenshot, CubeFogAndLabelsInThreeScripts) {
    // Both renderers have to be in place before the world steps. The UI renderer is given the
    // scene renderer and, declared after it, is destroyed first.
    Renderer renderer(world);
    UIRenderer ui(renderer);
    BuildScene();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    Text* english = Label(canvas, "English", "Tap to play", "EN", 30, TextAnchor::UpperLeft);
    Text* arabic = Label(canvas, "Arabic", "اضغط للعب", "SA", 120, TextAnchor::UpperRight);
    Text* japanese = Label(canvas, "Japanese", "タップしてプレイ", "JP", 210, TextAnchor::UpperLeft);

    world.Step(1.0f / 60.0f);
    Read();
    const std::string png = std::string(DASHVALE_BINARY_DIR) + "/ui-acceptance.png";
    // Written before the checks, so the picture is there to look at when one of them fails.
    EXPECT_TRUE(Screenshot::WritePng(png, kWidth, kHeight, pixels)) << png;

    const glm::u8vec4 centre = At(kWidth / 2, kHeight / 2);
    // The cube's front face is 0.7 red, about 178. The limits on green and blue rule out sky, fog
    // and grey ground.
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    // Ground well past the fog's end, just below the horizon at the left edge.
    const glm::u8vec4 far = At(3, kHeight / 2 - 20);
    const glm::vec3 fog = glm::round(glm::vec3(kFog) * 255.0f);
    EXPECT_NEAR(far.r, fog.r, 3);
    EXPECT_NEAR(far.g, fog.g, 3);
    EXPECT_NEAR(far.b, fog.b, 3);
    EXPECT_TRUE(IsSky(At(kWidth - 3, kHeight - 3))) << "the backdrop around the labels";

    for (Text* label : {english, arabic, japanese}) {
        // Valid only after the step. The box is x, y, width, height in pixels from the bottom
        // left, as At expects.
        const glm::vec4 box = label->rectTransform()->screenRect();
        const std::vector<int> ink = InkColumns(box);
        EXPECT_GT(ink.size(), 40u) << label->gameObject()->name << " has ink in its box";
        // front() and back() below are undefined on an empty vector, so the test has to stop here.
        ASSERT_FALSE(ink.empty());
        if (label == arabic) {
            // Right to left and right-aligned: the ink starts at the box's right edge and leaves
            // the left side empty.
            EXPECT_GE(ink.back(), box.x + box.z - 8) << "Arabic ink reaches the right edge";
            EXPECT_GT(ink.front(), box.x + box.z / 3) << "and not the left";
            // Right alignment alone could put left-to-right text in the same place, so the
            // direction is read from the layout itself.
            EXPECT_TRUE(label->layout().runs.front().rtl());
        } else {
            // Eight pixels leave room for the blank margin beside the first glyph.
            EXPECT_LE(ink.front(), box.x + 8) << label->gameObject()->name << " starts at the left edge";
        }
        // White glyphs, not just a tinted box.
        int white = 0;
        for (int x = static_cast<int>(box.x); x < box.x + box.z; ++x)
            for (int y = static_cast<int>(box.y); y < box.y + box.w; ++y) {
                glm::u8vec4 p = At(x, y);
                // Edge pixels are mixed with the blue behind them and fall below 230, so this
                // counts the solid inside of the strokes.
                if (p.r > 230 && p.g > 230 && p.b > 230) ++white;
            }
        EXPECT_GT(white, 100) << label->gameObject()->name;
    }
}

}  // namespace
