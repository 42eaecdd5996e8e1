#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

using UiAllocation = UiFixture;

TEST_F(UiAllocation, SteadyFramesAllocateNothing) {
    // A page as the game builds them: labels in three scripts, buttons, a focused input field,
    // a slider, and a scrolling list laid out by a group and a size fitter.
    const char* texts[] = {"Tap to play", "اضغط للعب", "タップしてプレイ"};
    const char* languages[] = {"EN", "SA", "JP"};
    for (int i = 0; i < 3; ++i) {
        auto* label = Rect("Label", {20, 700.0f - 60 * i}, {440, 50})->gameObject()->AddComponent<Text>();
        label->text = texts[i];
        label->font = FontLibrary::Instance().ForLanguage(languages[i]);
    }
    RectTransform* view = Rect("ScrollView", {20, 100}, {300, 300});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Rect("Content", {0, 0}, {300, 10}, view->gameObject());
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    int clicks = 0;
    for (int i = 0; i < 12; ++i) {
        RectTransform* item = Rect("Item", {0, 0}, {10, 10}, content->gameObject());
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
        item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
        auto* label = Rect("Text", {0, 0}, {200, 40}, item->gameObject())->gameObject()->AddComponent<Text>();
        label->text = "Item";
        label->raycastTarget = false;
    }
    RectTransform* fieldRect = Rect("Field", {20, 450}, {300, 50});
    fieldRect->gameObject()->AddComponent<Image>();
    auto* field = fieldRect->gameObject()->AddComponent<InputField>();
    auto* fieldText =
        Rect("Text", {5, 5}, {290, 40}, fieldRect->gameObject())->gameObject()->AddComponent<Text>();
    fieldText->raycastTarget = false;
    field->textComponent = fieldText;
    RectTransform* sliderRect = Rect("Slider", {20, 520}, {300, 30});
    sliderRect->gameObject()->AddComponent<Image>();
    sliderRect->gameObject()->AddComponent<Slider>();
    Tween::Scale(sliderRect->gameObject(), 1.2f, 100.0f);

    Tap({100, 470});  // the field takes the keyboard and blinks its caret
    Input::QueueText("1234");
    Step();
    ASSERT_TRUE(field->isFocused());
    // Warm up: every label laid out, the list dragged once, buffers at their size.
    Press({100, 300});
    for (int i = 0; i < 20; ++i) MoveTo({100, 300.0f + i * 5});
    Release({100, 400});
    for (int i = 0; i < 60; ++i) Step();

    const long before = alloc_counter::Count();
    for (int i = 0; i < 120; ++i) Step();
    Press({100, 300});
    for (int i = 0; i < 30; ++i) MoveTo({100, 300.0f + (i % 10) * 5});
    Release({100, 300});
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    EXPECT_EQ(clicks, 0);
}

// The score, the coin count and the distance change many times a second in a run: a label
// laid out and drawn again with new text must reuse every buffer it and the text machinery hold.
TEST_F(UiAllocation, LabelsWhoseTextChangesEveryFrameAllocateNothingOnceWarm) {
    struct Case {
        const char* name;
        const char* language;
        const char* before;  // the text around the changing number
        const char* after;
        glm::vec2 size;
        bool bestFit = false;
        bool fitWidth = false;  // sized to its text by a ContentSizeFitter (measured every change)
    };
    const Case cases[] = {
        {"bare score", "EN", "", "", {200, 40}},
        {"coloured tags", "EN", "<color=#FFD700>", "</color> <color=red>coins</color> collected", {440, 40}},
        {"Arabic with digits", "SA", "النقاط ", " نقطة", {300, 40}},
        {"wrapped sentence", "EN", "You ran ", " metres further than your best run yesterday", {160, 200}},
        {"best fit", "EN", "Distance: ", " metres and still going strong", {150, 30}, true},
        {"fitted to its text", "JP", "スコア ", "", {10, 40}, false, true},
    };
    constexpr int kValues = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = Rect(c.name, {20, 400}, c.size);
        auto* label = rect->gameObject()->AddComponent<Text>();
        label->font = FontLibrary::Instance().ForLanguage(c.language);
        label->resizeTextForBestFit = c.bestFit;
        if (c.fitWidth)
            rect->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
                ContentSizeFitter::FitMode::PreferredSize;
        // Made before counting: the caller's own strings are not the label's business.
        std::vector<std::string> values;
        for (int i = 0; i < kValues; ++i)
            values.push_back(c.before + std::to_string(98700 + i * 37) + c.after);
        auto run = [&] {
            for (const std::string& value : values) {
                label->text = value;
                Step();
            }
        };
        run();  // warm: every buffer at the size these texts need
        const int rebuilds = label->rebuildCount();
        const long before = alloc_counter::Count();
        run();
        EXPECT_EQ(alloc_counter::Count() - before, 0);
        EXPECT_EQ(label->rebuildCount() - rebuilds, kValues) << "laid out again at every change";
        rect->gameObject()->SetActive(false);
    }
}

// A counter that first shows in the middle of a run (a timer panel's count, the coin count
// gaining a digit, a banner): laid out ahead for the lengths it will show, its first showing
// makes nothing, and it looks exactly as a label that was never prepared.
TEST_F(UiAllocation, APreparedLabelShowsItsCountsWithoutAllocatingAndLooksTheSame) {
    auto make = [&](const char* name, float x) {
        auto* rect = Rect(name, {x, 400}, {34, 45});
        auto* label = rect->gameObject()->AddComponent<Text>();
        label->resizeTextForBestFit = true;
        label->resizeTextMaxSize = 22;
        rect->gameObject()->SetActive(false);
        return label;
    };
    Text* prepared = make("Prepared", 20);
    Text* plain = make("Plain", 200);
    prepared->Prepare({"8", "88", "888"});
    EXPECT_EQ(prepared->text, "") << "back to its own text";
    Step();
    const long before = alloc_counter::Count();
    prepared->gameObject()->SetActive(true);
    for (const char* count : {"39", "100", "7"}) {
        prepared->text = count;
        Step();
    }
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    plain->gameObject()->SetActive(true);
    for (const char* count : {"39", "100", "7"}) {
        SCOPED_TRACE(count);
        prepared->text = plain->text = count;
        Step();
        EXPECT_EQ(prepared->pixelSize(), plain->pixelSize());
        EXPECT_EQ(prepared->fontSizeUsed(), plain->fontSizeUsed());
        EXPECT_EQ(prepared->pixels(), plain->pixels());
    }
}

}  // namespace
