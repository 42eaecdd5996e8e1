#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"  // engine::Text owns a texture
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/AutoScaleUILabel.h"

namespace Korvane::Dashvale {
namespace {

engine::RectTransform* Rect(engine::GameObject* object, float width) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {width, 40.0f};
    return rect;
}

// A background 150 wide around a label 130 wide keeps the 20 between them at every length;
// characters are counted, not bytes.
TEST(AutoScaleUILabel, GrowsTheBackgroundWithTheNumberOfCharacters) {
    engine::World world;
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* back = engine::GameObject::Create("Back", canvas->gameObject());
    back->SetActive(false);  // set up first, then started, as a scene is loaded
    engine::RectTransform* backRect = Rect(back, 150.0f);
    engine::GameObject* textObject = engine::GameObject::Create("Text", back);
    engine::RectTransform* textRect = Rect(textObject, 130.0f);
    auto* label = textObject->AddComponent<engine::Text>();
    auto* scale = back->AddComponent<AutoScaleUILabel>();
    scale->textLabel = label;
    back->SetActive(true);
    EXPECT_FLOAT_EQ(scale->deltaWidth(), 20.0f);

    struct Case {
        const char* text;
        float background;
    };
    for (const Case& c :
         {Case{"", 100.0f}, Case{"Hello", 135.0f}, Case{"Привет", 142.0f}, Case{"عربى", 128.0f}}) {
        label->text = c.text;
        world.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(backRect->size().x, c.background) << c.text;
        EXPECT_FLOAT_EQ(textRect->size().x, c.background - 20.0f) << c.text;
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
