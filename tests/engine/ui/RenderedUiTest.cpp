#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "GlUiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

namespace {

using namespace engine;

// The interface drawn over a real GL renderer, as in the game: a page of labels in three
// scripts, icons and panels, and a masked list.
class RenderedUi : public GlUiFixture<540, 960> {
  protected:
    RectTransform* Rect(const char* name, glm::vec2 min, glm::vec2 size, GameObject* parent) {
        auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
        rt->anchoredPosition = min;
        rt->sizeDelta = size;
        return rt;
    }
    Text* Label(const char* text, const char* language, glm::vec2 min, GameObject* parent) {
        auto* label = Rect("Label", min, {400, 50}, parent)->gameObject()->AddComponent<Text>();
        label->text = text;
        label->font = FontLibrary::Instance().ForLanguage(language);
        return label;
    }
    void Build() {
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* root = canvas->gameObject();
        std::vector<uint8_t> px(16 * 16 * 4, 200);
        for (int i = 0; i < 4; ++i) {
            icons.push_back(std::make_shared<Texture>(16, 16, px.data()));
            auto* icon =
                Rect("Icon", {20.0f + 60 * i, 720}, {48, 48}, root)->gameObject()->AddComponent<Image>();
            icon->sprite.texture = icons.back();
        }
        labels.push_back(Label("Tap to play", "EN", {20, 640}, root));
        labels.push_back(Label("اضغط للعب", "SA", {20, 580}, root));
        labels.push_back(Label("タップしてプレイ", "JP", {20, 520}, root));
        RectTransform* list = Rect("List", {20, 100}, {300, 300}, root);
        list->gameObject()->AddComponent<Image>();
        list->gameObject()->AddComponent<RectMask2D>();
        for (int i = 0; i < 8; ++i) {
            RectTransform* item = Rect("Item", {0, 320.0f - 60 * i}, {300, 50}, list->gameObject());
            item->gameObject()->AddComponent<Image>()->color = {0.2f, 0.4f, 0.8f, 1};
            labels.push_back(Label("Item", "EN", {10, 0}, item->gameObject()));
        }
    }
    int Rebuilds() const {
        int total = 0;
        for (Text* t : labels) total += t->rebuildCount();
        return total;
    }

    Canvas* canvas = nullptr;
    std::vector<std::shared_ptr<Texture>> icons;
    std::vector<Text*> labels;
};

// A steady frame rasterises no text, copies nothing into the atlas, allocates nothing, and
// draws the whole page (icons, labels of three scripts, a clipped list) in one call.
TEST_F(RenderedUi, ASteadyFrameDrawsThePageInOneCallAndTouchesNoText) {
    Renderer renderer(world);
    UIRenderer ui(renderer);
    Build();
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
    const int rebuilds = Rebuilds();
    const long uploads = TextureAtlas::Shared().uploads();
    const long before = alloc_counter::Count();
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    EXPECT_EQ(Rebuilds(), rebuilds) << "no label was laid out or rasterised again";
    EXPECT_EQ(TextureAtlas::Shared().uploads(), uploads) << "nothing copied into the atlas";
    EXPECT_EQ(renderer.stats().overlayDrawCalls, 1);
    Read();
    EXPECT_NE(At(30, 130), At(30, 90)) << "the list is drawn inside its mask, not below it";

    // A label whose text changes every frame (the score) is drawn digit by digit from its
    // font's digit strip, copied into the atlas once: no picture is made or copied per change,
    // nothing is allocated, and it stays in the page's one draw call.
    Text* score = labels.front();
    std::vector<std::string> values;
    for (int i = 0; i < 40; ++i) values.push_back(std::to_string(98700 + i * 37));
    for (const std::string& v : values) {
        score->text = v;
        world.Step(1.0f / 60.0f);
    }
    const long warm = alloc_counter::Count();
    const long copies = TextureAtlas::Shared().uploads();
    for (const std::string& v : values) {
        score->text = v;
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(alloc_counter::Count() - warm, 0);
    EXPECT_EQ(TextureAtlas::Shared().uploads() - copies, 0);
    EXPECT_EQ(renderer.stats().overlayDrawCalls, 1);
}

}  // namespace
