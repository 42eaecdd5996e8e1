/*
 * Places buttons, sliders, toggles and scroll views on the fixture's canvas, plays queued pointer
 * input at them and checks which component answers. Positions are in canvas units; `Px` turns them
 * into what the input queue and `Raycast` take when a test calls those directly. A press picks its
 * target by draw order, and that target then owns the pointer until release, which is why the
 * tests count events on the objects behind as well as on the one in front. Counters are locals
 * captured by reference, so later expectations build on the totals of earlier steps.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchArea.h"

using namespace engine;

namespace {

class Routing : public UiFixture {
  protected:
    // A button with an image, counting its clicks.
    Button* MakeButton(const std::string& name, glm::vec2 min, glm::vec2 size, int& clicks,
                       GameObject* parent = nullptr) {
        // The image comes first because it gives the pointer something to hit; the button on the
        // same object then handles the press.
        RectTransform* rt = Rect(name, min, size, parent);
        rt->gameObject()->AddComponent<Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, so the counter must outlive
        // every click, including clicks on copies made of this button.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

// A covers x 100 to 300 and B covers x 200 to 400 at the same height, so x = 250 lies in both and
// x = 150 in A alone.
TEST_F(Routing, ClickGoesToTheTopMostOfOverlappingTargets) {
    int a = 0, b = 0, c = 0;
    MakeButton("A", {100, 100}, {200, 100}, a);
    MakeButton("B", {200, 100}, {200, 100}, b);  // later sibling: drawn over A
    Tap({250, 150});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    Tap({150, 150});
    EXPECT_EQ(a, 1);
    Tap({50, 50});
    EXPECT_EQ(a + b, 2) << "nothing there";

    // A canvas with a higher sort order is on top whatever the creation order.
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
    overlay->sortingOrder = 5;
    // C spans x 240 to 260 and y 120 to 140, wholly inside B, so a tap at (250, 130) is over both
    // and the canvas order alone decides.
    MakeButton("C", {240, 120}, {20, 20}, c, overlay->gameObject());
    Tap({250, 130});
    EXPECT_EQ(c, 1);
    EXPECT_EQ(b, 1);
    overlay->sortingOrder = -1;
    Tap({250, 130});
    EXPECT_EQ(b, 2);

    // A dialog background without any handler swallows the press: nothing behind it clicks.
    Rect("Dialog", {0, 0}, {480, 400})->gameObject()->AddComponent<Image>();
    Tap({250, 150});
    EXPECT_EQ(b, 2);
    // A hit that is not null shows the press was taken by the dialog, rather than having found
    // nothing at that point.
    EXPECT_NE(events.Raycast(Px({250, 150})), nullptr);
}

// Both buttons share one rectangle, so the two counters tell whether a tap was taken by Front,
// swallowed by it or passed on to Back.
TEST_F(Routing, DisabledOrGroupBlockedButtonsIgnoreClicks) {
    int back = 0, front = 0;
    MakeButton("Back", {100, 100}, {200, 100}, back);
    Button* button = MakeButton("Front", {100, 100}, {200, 100}, front);
    button->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 0) << "a disabled button still covers what is behind it";
    EXPECT_EQ(button->GetComponent<Image>()->tint(), button->colors.disabledColor);

    button->interactable = true;
    auto* group = button->gameObject()->AddComponent<CanvasGroup>();
    // The button itself is interactable again here, so it is the group on its object that refuses
    // the click.
    group->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(front, 0);
    // Back reaches exactly 1 after this tap, which also proves that the tap before it, with
    // `blocksRaycasts` still on, did not get through.
    group->blocksRaycasts = false;
    Tap({150, 150});
    EXPECT_EQ(back, 1) << "a group that lets the pointer through";
    group->interactable = group->blocksRaycasts = true;
    Tap({150, 150});
    EXPECT_EQ(front, 1);
    // An inactive object is no longer hit at all, unlike a disabled button, so the tap lands on
    // Back and its count goes from 1 to 2.
    button->gameObject()->SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(back, 2);
}

TEST_F(Routing, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    Button* first = MakeButton("A", {0, 0}, {100, 100}, a);
    MakeButton("B", {200, 0}, {100, 100}, b);
    Press({50, 50});
    EXPECT_TRUE(first->isPressed());
    EXPECT_EQ(first->GetComponent<Image>()->tint(), first->colors.pressedColor);
    // The pointer is over B when it is released. A has the press but not the release and B the
    // release but not the press, so neither clicks.
    MoveTo({250, 50});
    Release({250, 50});
    EXPECT_EQ(a + b, 0);
    EXPECT_FALSE(first->isPressed());
    // Press and release inside one frame still click.
    Input::QueuePointerDown(Px({50, 50}));
    // Both events are queued before a single `Step`, so press and release are handled in one
    // frame. The 2 units between them stay inside A.
    Input::QueuePointerUp(Px({52, 50}));
    Step();
    EXPECT_EQ(a, 1);
}

TEST_F(Routing, SliderSetAndDragged) {
    RectTransform* track = Rect("Slider", {40, 300}, {200, 30});
    track->gameObject()->AddComponent<Image>();
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Rect("Fill", {0, 0}, {0, 0}, track->gameObject());
    // The fill starts at the track's left edge and spans its height. The slider moves
    // `anchorMax.x` to the value's share of the range, so 0.625 puts the fill's right edge at 125
    // of 200 units.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(0.625f);
    EXPECT_EQ(slider->value(), 0.625f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back(), 0.625f);
    EXPECT_EQ(fill->anchorMax.x, 0.625f);
    slider->SetValue(0.625f);
    EXPECT_EQ(seen.size(), 1u) << "no event without a change";

    // Back to 0 first, so that the 0.625 expected below can come from the press and not from the
    // earlier `SetValue`.
    slider->SetValue(0.0f);
    Press({40 + 125, 315});  // 125 of 200 units along the track
    EXPECT_FLOAT_EQ(slider->value(), 0.625f);
    // (300 - 40) / 200 = 1.3 is clamped to 1, and x = 0 below gives -0.2, clamped to 0. The slider
    // follows the drag although the pointer has left the track.
    MoveTo({300, 315});  // beyond the end
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    MoveTo({0, 315});
    Release({0, 315});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    slider->wholeNumbers = true;
    slider->maxValue = 10;
    // With whole numbers 6.4 rounds to 6. The -3 below is clamped to the lower end of the range,
    // 0.
    slider->SetValue(6.4f);
    EXPECT_EQ(slider->value(), 6.0f);
    slider->SetValue(-3);
    EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(Routing, TouchAreaReportsDownHeldUpAndYieldsToButtonsAbove) {
    RectTransform* area = Rect("TouchArea", {0, 0}, {0, 0});
    // The area fills the whole canvas and is created before the button, so the button is drawn
    // above it and wins presses inside its own 50 × 50 square.
    area->StretchToParent();
    auto* touch = area->gameObject()->AddComponent<TouchArea>();
    int down = 0, held = 0, up = 0, pause = 0;
    touch->onDown.AddListener([&] { ++down; });
    touch->onHeld.AddListener([&] { ++held; });
    touch->onUp.AddListener([&] { ++up; });
    MakeButton("Pause", {420, 780}, {50, 50}, pause);

    Press({240, 300});
    EXPECT_EQ(down, 1);
    EXPECT_EQ(held, 1) << "held runs from the frame of the press";
    MoveTo({240, 500});
    MoveTo({445, 805});  // over the button: still this touch
    // One for the frame of the press and one for each of the two moves. The area keeps its touch
    // even with the pointer over the button.
    EXPECT_EQ(held, 3);
    Release({445, 805});
    EXPECT_EQ(up, 1);
    EXPECT_EQ(pause, 0);

    Tap({445, 805});
    EXPECT_EQ(pause, 1);
    EXPECT_EQ(down, 1) << "the button above takes the press";

    // A touch in progress ends when the in-run layer is hidden.
    Press({100, 100});
    area->gameObject()->SetActive(false);
    // Hiding the object reports the end at once, without a `Step`. The release that follows finds
    // no touch in progress, so `up` stays at 2.
    EXPECT_EQ(up, 2);
    Release({100, 100});
    EXPECT_EQ(up, 2);
}

TEST_F(Routing, ScrollViewDragsContentGlidesAndSpringsBack) {
    RectTransform* view = Rect("ScrollView", {40, 100}, {300, 400});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = Rect("Content", {0, 0}, {300, 1200}, view->gameObject());
    // With anchors and pivot at the top left, `anchoredPosition.y` is the distance the content has
    // been scrolled up: 0 shows the top, and 1200 - 400 = 800 shows the bottom.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->anchoredPosition = {0, 0};
    scroll->content = content;
    int clicks = 0;
    // The item's lower edge is 100 units below the content's top, so it fills y 400 to 500 on the
    // canvas and the press at y = 450 lands on it.
    MakeButton("Item", {0, -100}, {300, 100}, clicks, content->gameObject())
        ->GetComponent<RectTransform>()
        ->anchorMin = {0, 1};
    // Both anchors have to move together. With just `anchorMin` at the top, the anchor span of
    // -1200 would be added to the item's height of 100.
    content->gameObject()->children().back()->GetComponent<RectTransform>()->anchorMax = {0, 1};
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "top of the list in view";

    // Dragging up over the item scrolls and does not click it.
    Press({100, 450});
    // Seven moves take the pointer from 450 to 640, 190 units up. Expecting more than 150 leaves
    // room for the content to lag a little behind.
    for (int y = 460; y <= 650; y += 30) MoveTo({100, static_cast<float>(y)});
    EXPECT_GT(content->anchoredPosition.y, 150.0f);
    Release({100, 650});
    EXPECT_EQ(clicks, 0);
    const float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_GT(content->anchoredPosition.y, released) << "inertia carries it on";
    for (int i = 0; i < 300; ++i) Step();
    // The comparison is exact: the glide must come to a full stop, not just fade towards zero.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));

    // Pulled past the top, it springs back into bounds.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Press({100, 300});
    // The pointer goes 200 units down from 300 to 100 while the content is already at its top, so
    // the whole movement is overshoot.
    for (int y = 280; y >= 100; y -= 30) MoveTo({100, static_cast<float>(y)});
    EXPECT_LT(content->anchoredPosition.y, 0.0f);
    EXPECT_GT(content->anchoredPosition.y, -180.0f) << "rubber band: less than the pointer moved";
    Release({100, 100});
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);

    // The mask hides what is scrolled out: no hit below the viewport.
    content->anchoredPosition.y = 650;
    Step();
    EXPECT_EQ(events.Raycast(Px({100, 80})), nullptr);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Normalized 0 is the bottom of the list, 1200 - 400 = 800, and the setter moves the content
    // without waiting for a frame.
    EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 0.01f);
}

TEST_F(Routing, TogglesFlipAndGroupKeepsOneOn) {
    auto* group = GameObject::Create("Group", canvas->gameObject())->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = Rect("Toggle", {100.0f * i, 0}, {80, 80});
        rt->gameObject()->AddComponent<Image>();
        RectTransform* check = Rect("Check", {10, 10}, {60, 60}, rt->gameObject());
        auto* toggle = rt->gameObject()->AddComponent<Toggle>();
        toggle->graphic = check->gameObject()->AddComponent<Image>();
        // The check mark covers the middle of its toggle, where the taps land. Taking it out of
        // raycasts lets the toggle's own background receive them.
        toggle->graphic->raycastTarget = false;
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    int changes = 0;
    toggles[1]->onValueChanged.AddListener([&](bool) { ++changes; });
    Tap({40, 40});
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());
    Tap({140, 40});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    Tap({140, 40});
    EXPECT_TRUE(toggles[1]->isOn()) << "the group may not be emptied";
    // Only the switch from off to on counts. The tap on the first toggle and the refused tap that
    // would have emptied the group raise no event here.
    EXPECT_EQ(changes, 1);
    group->allowSwitchOff = true;
    Tap({140, 40});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Routing, CopiesOfATemplateItemAreIndependent) {
    // A list entry template: button, background, label; copies are made with Instantiate.
    int clicks = 0;
    Button* templ = MakeButton("Item", {0, 0}, {200, 60}, clicks);
    // This reference points inside the template's own hierarchy, which is the case `Instantiate`
    // has to redirect to the matching component of the copy.
    templ->targetGraphic = templ->GetComponent<Image>();
    auto* label = Rect("Name", {10, 10}, {180, 40}, templ->gameObject())->gameObject()->AddComponent<Text>();
    label->text = "English";
    label->raycastTarget = false;
    // The template's label is built before it is copied. A copy that took over the template's
    // picture or its count could not show exactly one rebuild below.
    Step();
    std::vector<Button*> copies;
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = GameObject::Instantiate(*templ->gameObject(), canvas->gameObject());
        copy->GetComponent<RectTransform>()->anchoredPosition = {0, 100.0f * (i + 1)};
        copy->FindChild("Name")->GetComponent<Text>()->text = i == 0 ? "Русский" : "日本語";
        copies.push_back(copy->GetComponent<Button>());
    }
    Step();
    for (Button* b : copies) {
        EXPECT_EQ(b->targetGraphic.get(), b->GetComponent<Image>()) << "re-pointed to the copy's own image";
        Text* name = b->gameObject()->FindChild("Name")->GetComponent<Text>();
        EXPECT_EQ(name->rebuildCount(), 1) << "its own picture, not the template's";
        EXPECT_NE(name->layout().text, label->layout().text);
    }
    // The first copy covers y 100 to 160, so this point is over it and not over the template,
    // which ends at y = 60.
    Press({100, 130});
    EXPECT_TRUE(copies[0]->isPressed());
    EXPECT_FALSE(templ->isPressed());
    EXPECT_EQ(copies[0]->GetComponent<Image>()->tint(), copies[0]->colors.pressedColor);
    EXPECT_EQ(templ->GetComponent<Image>()->tint(), templ->colors.normalColor);
    Release({100, 130});
    // The copied listener still refers to the same local counter, so a click on the copy raises
    // the count of the template's button.
    EXPECT_EQ(clicks, 1) << "listeners travel with the copy";
}

}  // namespace
