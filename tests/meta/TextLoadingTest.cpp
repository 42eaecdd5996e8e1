/*
 * Checks a component that animates a loading label by appending dots as game time passes. The
 * fixture builds a canvas with one label below it; the tests then step the world in fixed frames
 * and record each change of the text. The language index is global state, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"  // engine::Text owns a texture
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/Modules.h"
#include "meta/TextLoading.h"

namespace Korvane::Dashvale {
namespace {

using Change = std::pair<float, std::string>;

// Every change of the label, with the game time it was seen at (frames of 0.05 s).
std::vector<Change> Watch(engine::World& world, engine::Text& label, float seconds) {
    // Starting with the text before any step keeps back() valid, and a label that stays still
    // gives exactly one entry.
    std::vector<Change> changes{{engine::Time::time, label.text}};
    for (float t = 0.0f; t < seconds; t += 0.05f) {
        world.Step(0.05f);
        if (label.text != changes.back().second) changes.emplace_back(engine::Time::time, label.text);
    }
    return changes;
}

class TextLoadingTest : public ::testing::Test {
  protected:
    // Other tests of this program may have left another language behind.
    void SetUp() override { Modules::indexLanguage = 0; }
    void TearDown() override { Modules::indexLanguage = 0; }
    engine::Text* MakeLabel() {
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::GameObject::Create("Loading", canvas->gameObject());
        label = object->AddComponent<engine::Text>();
        object->AddComponent<TextLoading>();
        return label;
    }
    engine::World world;
    engine::Text* label = nullptr;
};

TEST_F(TextLoadingTest, CountsZeroToThreeDotsOncePerSecondAndStartsOver) {
    MakeLabel();
    // Changes fall at 0.25, 1.25 and so on up to 5.25 s, so 5.4 s sees six of them plus the
    // starting text: seven entries.
    const std::vector<Change> changes = Watch(world, *label, 5.4f);
    const std::vector<std::string> texts{"Loading", "Loading.", "Loading..", "Loading...",
                                         "Loading", "Loading.", "Loading.."};
    ASSERT_EQ(changes.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(changes[i].second, texts[i]);
        // Shown at 0, then 0.25 s and every second after.
        const float expected = i == 0 ? 0.0f : 0.25f + static_cast<float>(i - 1);
        // A change is noticed only after a whole frame, so the tolerance is just over one frame of
        // 0.05 s.
        EXPECT_NEAR(changes[i].first, expected, 0.051f) << texts[i];
    }
}

TEST_F(TextLoadingTest, TakesTheLanguageWhenShownAndStopsWhileHidden) {
    Modules::indexLanguage = 1;
    MakeLabel();
    // No frame has run yet, so the text must be set as the component becomes active, not by its
    // first update.
    EXPECT_EQ(label->text, AllLanguages::topLoading[1]);
    // Long enough for the changes at 0.25 and 1.25 s but not the one at 2.25 s, hence two dots.
    Watch(world, *label, 1.4f);
    EXPECT_EQ(label->text, AllLanguages::topLoading[1] + "..");

    label->gameObject()->SetActive(false);
    const std::vector<Change> hidden = Watch(world, *label, 3.0f);
    EXPECT_EQ(hidden.size(), 1u) << "a hidden label does not count";
    Modules::indexLanguage = 0;
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text, "Loading") << "shown again: the current language, no dots";
}

}  // namespace
}  // namespace Korvane::Dashvale
