/*
 * Checks the wrapper around a UI object, which switches it on and off, and the mould that finds a
 * cell template under a content rectangle and measures it. Both are built on live engine objects
 * from the UI fixture, so the results include the engine's own callbacks and layout arithmetic.
 */
#include <gtest/gtest.h>

#include "deposit/BaseCell.h"
#include "deposit/CellMould.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace {

// Counts how often its object is switched on and off.
class Switches : public engine::Component {
  public:
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

using CellTest = UiFixture;

TEST_F(CellTest, BaseCellShowsItsObjectAndChangesItOnlyWhenTheValueDiffers) {
    engine::RectTransform* rect = Rect("Row", {0, 0}, {100, 40});
    auto* switches = rect->gameObject()->AddComponent<Switches>();
    rect->gameObject()->SetActive(false);

    NetWork::BaseCell cell(rect->transform());
    EXPECT_TRUE(cell.activeSelf()) << "shown when wrapped";
    EXPECT_EQ(cell.rectTransform.get(), rect);
    EXPECT_EQ(cell.gameObject.get(), rect->gameObject());
    EXPECT_EQ(cell.transform.get(), rect->transform());
    // One enable came from adding the component to an active object and the second from wrapping
    // it after SetActive(false). The counts then show that repeating a value does not reach the
    // object.
    EXPECT_EQ(switches->enables, 2);

    cell.activeSelf(true);
    EXPECT_EQ(switches->enables, 2);
    cell.activeSelf(false);
    cell.activeSelf(false);
    EXPECT_EQ(switches->disables, 2);
    EXPECT_FALSE(cell.activeSelf());

    NetWork::BaseCell plain(engine::GameObject::Create("Plain")->transform());
    EXPECT_FALSE(plain.rectTransform) << "an object without a rectangle";
    // The cell outlives its object here, and must then read as inactive.
    engine::Object::DestroyImmediate(plain.gameObject.get());
    EXPECT_FALSE(plain.activeSelf());
    plain.activeSelf(true);  // harmless once the object is gone
}

TEST_F(CellTest, CellMouldTakesTheTemplateUnderTheContentAndItsSize) {
    engine::RectTransform* content = Rect("Content", {0, 0}, {300, 600});
    engine::RectTransform* temp =
        Rect(NetWork::CellMould::kCellTempName, {0, 0}, {0, 0}, content->gameObject());
    temp->anchorMin = {0.0f, 1.0f};
    temp->anchorMax = {1.0f, 1.0f};  // full width of the content, fixed height
    temp->sizeDelta = {-20.0f, 72.0f};

    NetWork::CellMould mould(content, 8.0f);
    EXPECT_EQ(mould.content.get(), content);
    EXPECT_EQ(mould.cellTemp.get(), temp->gameObject());
    EXPECT_FLOAT_EQ(mould.cellSpace, 8.0f);
    // The anchors span the full width, so 300 - 20 = 280. Vertically they coincide, so the height
    // is the 72 of sizeDelta alone.
    EXPECT_FLOAT_EQ(mould.cellWidth, 280.0f);
    EXPECT_FLOAT_EQ(mould.cellHeight, 72.0f);
    EXPECT_TRUE(mould.cells.empty());

    LogCapture log;
    // Without a template the mould is still built, with a null cellTemp and zero width.
    NetWork::CellMould empty(Rect("Empty", {0, 0}, {300, 600}), 8.0f);
    EXPECT_FALSE(empty.cellTemp);
    EXPECT_EQ(empty.cellWidth, 0.0f);
    EXPECT_TRUE(log.HasError("CellTemp"));
}

}  // namespace
