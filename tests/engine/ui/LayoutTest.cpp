/*
 * Computes interface rectangles for a 540 × 960 screen and compares them with values worked out by
 * hand. Anchors, pivot and size give a rectangle in canvas units, the canvas scale turns it into
 * screen pixels, and layout groups and fitters write child and content sizes on top of that. Group
 * tests call `Canvas::ForceUpdateCanvases` before reading results, so that the layout has run, and
 * divide by the scale factor to get back to canvas units.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Rectangles are x, y, width, height with y counted upwards from the bottom, so a top edge is y +
// height.
void ExpectRect(glm::vec4 actual, glm::vec4 expected, const char* what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << what << " component " << i;
}

using Layout = UiFixture;

TEST_F(Layout, ReferenceLayoutScalesTo540x960) {
    // 540 / 480 = 1.125 < 960 / 800 = 1.2: the width decides, the canvas is 480 × 853.33.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.125f);
    EXPECT_NEAR(canvas->size().y, 853.333f, 0.01f);

    auto* bar = GameObject::Create("TopBar", canvas->gameObject())->AddComponent<RectTransform>();
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {-20, 60};  // 10 units in from both sides
    // In pixels: 10 × 1.125 = 11.25 from the left, (480 - 20) × 1.125 = 517.5 wide and 60 × 1.125
    // = 67.5 high.
    ExpectRect(bar->screenRect(), {11.25f, 960 - 67.5f, 517.5f, 67.5f}, "top bar hugs the real top edge");

    auto* button = GameObject::Create("Button", bar->gameObject())->AddComponent<RectTransform>();
    button->anchorMin = button->anchorMax = {1, 0.5f};
    button->pivot = {1, 0.5f};
    button->anchoredPosition = {-5, 0};
    button->sizeDelta = {44, 44};
    // The bar ends at 11.25 + 517.5 = 528.75. The gap of 5 units takes off 5.625 and the button's
    // 44 units take off 49.5. Vertically it is centred on the bar's middle, 33.75 below the top.
    ExpectRect(button->screenRect(), {528.75f - 5.625f - 49.5f, 960 - 33.75f - 24.75f, 49.5f, 49.5f},
               "button at the bar's right end");

    auto* centre = GameObject::Create("Dialog", canvas->gameObject())->AddComponent<RectTransform>();
    // Anchors and pivot keep their defaults, the centre. 400 units are 450 pixels, which leaves
    // (540 - 450) / 2 = 45 on either side, so x = 40 below is just outside.
    centre->sizeDelta = {400, 300};
    ExpectRect(centre->screenRect(), {45, 480 - 168.75f, 450, 337.5f}, "dialog in the middle");
    EXPECT_TRUE(centre->ContainsScreenPoint({270, 480}));
    EXPECT_FALSE(centre->ContainsScreenPoint({40, 480}));

    // The object's scale shrinks it about its pivot, children with it.
    centre->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // Half of 450 is 225 around the unchanged centre at 270, so the left edge moves from 45 to 270
    // - 112.5 = 157.5.
    ExpectRect(centre->screenRect(), {157.5f, 480 - 84.375f, 225, 168.75f}, "scaled dialog");
    auto* corner = GameObject::Create("Corner", centre->gameObject())->AddComponent<RectTransform>();
    corner->anchorMin = corner->anchorMax = corner->pivot = {0, 0};
    corner->sizeDelta = {100, 100};
    ExpectRect(corner->screenRect(), {157.5f, 480 - 84.375f, 56.25f, 56.25f}, "child of the scaled dialog");
    // One local unit is 1.125 × 0.5 = 0.5625 pixels here, so 28.125 pixels from the corner is 50
    // units. The pivot at the lower left makes that corner the local origin.
    EXPECT_NEAR(corner->ScreenToLocalPoint({157.5f + 28.125f, 480 - 84.375f + 28.125f}).x, 50.0f, 0.01f);
}

TEST_F(Layout, ScreenMatchModes) {
    struct Case {
        Canvas::ScreenMatchMode mode;
        float match;
        float scale;
    };
    // Width asks for 1.125 and height for 1.2. Expand takes the smaller, Shrink the larger, and
    // the match value goes from width at 0 to height at 1.
    for (Case c :
         {Case{Canvas::ScreenMatchMode::Expand, 0, 1.125f}, Case{Canvas::ScreenMatchMode::Shrink, 0, 1.2f},
          Case{Canvas::ScreenMatchMode::MatchWidthOrHeight, 0, 1.125f},
          Case{Canvas::ScreenMatchMode::MatchWidthOrHeight, 1, 1.2f}}) {
        canvas->screenMatchMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << static_cast<int>(c.mode) << " " << c.match;
    }
    // A landscape tablet: Expand keeps the whole 800 reference height on screen.
    Screen::width = 2048;
    Screen::height = 1536;
    // 2048 / 480 = 4.27 and 1536 / 800 = 1.92. The smaller one wins, so the canvas is 800 high and
    // about 1067 wide.
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    EXPECT_NEAR(canvas->size().y, 800.0f, 1e-3f);
    EXPECT_GT(canvas->size().x, 480.0f);
}

TEST_F(Layout, VerticalGroupStacksChildrenAndFitterGrowsContent) {
    RectTransform* content = Rect("Content", {0, 0}, {300, 10});
    // The pivot at the top left keeps the top edge in place, so the content grows downwards when
    // the fitter changes its height.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->anchoredPosition = {40, -50};
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Ten units left and right, five above and below: the rows start at x = 40 + 10 = 50 and are
    // 300 - 20 = 280 wide.
    group->padding = {10, 10, 5, 5};
    group->spacing = 8;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (float h : {40.0f, 60.0f, 30.0f}) {
        RectTransform* row = Rect("Row", {0, 0}, {10, 10}, content->gameObject());
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = h;
    }
    Canvas::ForceUpdateCanvases();
    // 5 + 40 + 8 + 60 + 8 + 30 + 5
    EXPECT_FLOAT_EQ(content->size().y, 156.0f);
    const auto& rows = content->gameObject()->children();
    const float top = canvas->size().y - 50;  // the content's top edge, canvas units
    float expectedTop = top - 5;
    for (size_t i = 0; i < rows.size(); ++i) {
        glm::vec4 r = rows[i]->GetComponent<RectTransform>()->screenRect() / canvas->scaleFactor();
        EXPECT_NEAR(r.x, 50.0f, 0.01f) << i;
        EXPECT_NEAR(r.z, 280.0f, 0.01f) << "width controlled: inner width " << i;
        EXPECT_NEAR(r.y + r.w, expectedTop, 0.01f) << "row " << i << " top";
        // The next row starts below this one's height and the spacing. Measured from the content's
        // top, the rows begin at 5, 53 and 121, and the last one ends at 151.
        expectedTop -= r.w + 8;
    }
}

TEST_F(Layout, HorizontalGroupAlignsUncontrolledChildrenAndSizesLabels) {
    RectTransform* row = Rect("Row", {0, 0}, {400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    // Without forced expansion the spare 270 units are not shared out, so the alignment decides
    // where the children go.
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    Rect("A", {0, 0}, {50, 20}, row->gameObject());
    Rect("B", {0, 0}, {70, 40}, row->gameObject());
    Canvas::ForceUpdateCanvases();
    const auto& kids = row->gameObject()->children();
    glm::vec4 a = kids[0]->GetComponent<RectTransform>()->screenRect() / canvas->scaleFactor();
    glm::vec4 b = kids[1]->GetComponent<RectTransform>()->screenRect() / canvas->scaleFactor();
    // 130 units of children in 400: 135 free on each side; centred vertically in 100.
    EXPECT_NEAR(a.x, 135.0f, 0.01f);
    EXPECT_NEAR(b.x, 135.0f + 50 + 10, 0.01f);
    // The children keep their own heights of 20 and 40, so their lower edges are at (100 - 20) / 2
    // = 40 and (100 - 40) / 2 = 30.
    EXPECT_NEAR(a.y, 40.0f, 0.01f);
    EXPECT_NEAR(b.y, 30.0f, 0.01f);

    // With control, a label's width follows its text.
    group->childControlWidth = true;
    auto* label = Rect("Label", {0, 0}, {5, 30}, row->gameObject())->gameObject()->AddComponent<Text>();
    label->text = "Shop";
    Canvas::ForceUpdateCanvases();
    // The label was created 5 units wide, so a match means the group has resized it. The check
    // below rules out a match of two near-zero widths.
    EXPECT_NEAR(label->rectTransform()->size().x, label->preferredWidth(), 0.01f);
    EXPECT_GT(label->preferredWidth(), 30.0f);
}

}  // namespace
