/*
 * Exercises a waiting indicator that covers a page with a cell while a named request runs. Showing
 * a name finds or makes its cell under the given parent, hiding it deactivates the cell but keeps
 * it for reuse, and destroying the parent takes the cell along. The fixture supplies dialogs whose
 * buttons count clicks, so a blocked page shows up as an unchanged count. One test reaches the
 * widget through the interface used by the transport code and checks what that interface returns
 * once the widget is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "deposit/ImageSpiner.h"
#include "deposit/WaittingUI.h"
#include "deposit/WaittingUIBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "net/WaittingCounter.h"
#include "net/WaittingIndicator.h"

using engine::GameObject;
using NetWork::WaittingUI;

namespace {

class WaittingUITest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ui = NetWork::WaittingUIBuilder::Build();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use ui
        // without checking it.
        ASSERT_NE(ui, nullptr);
    }

    // A dialog filling the middle of the screen, with a button in it counting its clicks.
    GameObject* Dialog(const std::string& name) {
        GameObject* dialog = Rect(name, {40, 200}, {400, 400})->gameObject();
        dialog->AddComponent<engine::Image>();
        AddButton(dialog);
        return dialog;
    }
    void AddButton(GameObject* dialog) {
        GameObject* button = Rect("Button", {150, 150}, {100, 100}, dialog)->gameObject();
        button->AddComponent<engine::Image>();
        // The listener captures the fixture, so all buttons of one test add to the same count.
        button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    }
    static GameObject* Label(GameObject* cell) { return cell->FindChild(WaittingUI::kLabelPath); }

    WaittingUI* ui = nullptr;
    int clicks = 0;
};

TEST_F(WaittingUITest, IsBuiltWithAHiddenTemplateAndIgnoresNamesNeverShown) {
    ASSERT_TRUE(ui->cellTemp);
    EXPECT_FALSE(ui->cellTemp->activeSelf());
    ASSERT_NE(Label(ui->cellTemp.get()), nullptr);
    EXPECT_NE(Label(ui->cellTemp.get())->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(ui->cellTemp->FindChild("Content/Spinner")->GetComponent<NetWork::ImageSpiner>(), nullptr);
    EXPECT_EQ(NetWork::WaittingUIBuilder::Build(), ui) << "one indicator per process";

    ui->Hide("DepositInfoUI");
    EXPECT_TRUE(ui->cells.empty());
    EXPECT_TRUE(ui->usedCells.empty());
    EXPECT_EQ(ui->gameObject()->children().size(), 1u) << "only the template";
    EXPECT_FALSE(ui->HasOpenedUI());
}

TEST_F(WaittingUITest, ANameHasOneCellUnderItsFirstParentAndTheFirstHideHidesIt) {
    GameObject* deposit = Dialog("DepositInfoUI");
    GameObject* card = Dialog("CreditCardUI");

    ui->Show("PayC_DepositInfoUI", deposit, "Creating order");
    ui->Show("PayC_DepositInfoUI", card, "Creating order");  // a second request of that name
    // The second call passes another parent, but a name that already has a cell keeps it where it
    // is.
    ASSERT_EQ(ui->cells.size(), 1u);
    GameObject* cell = ui->cells[0].gameObject.get();
    EXPECT_EQ(cell->name, "Waitting_DepositInfoUI") << "named after the parent, not the waiting name";
    EXPECT_EQ(cell->parent(), deposit);
    EXPECT_EQ(card->FindChild("Waitting_CreditCardUI"), nullptr);
    EXPECT_TRUE(ui->HasOpenedUI());

    // Shows are not counted: one hide undoes both of them.
    ui->Hide("PayC_DepositInfoUI");  // the first answer, while the second request still runs
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_FALSE(ui->HasOpenedUI());
    ui->Show("PayC_DepositInfoUI", card, "");
    EXPECT_EQ(ui->usedCells.at("PayC_DepositInfoUI").gameObject.get(), cell)
        << "reused, still under the first parent";
    EXPECT_TRUE(cell->activeSelf());

    // Keyed by the parent's name; without a parent the cell goes under the indicator.
    ui->Show(card, "Paying");
    ui->Show("Boot", nullptr, "");
    EXPECT_EQ(ui->usedCells.at("CreditCardUI").gameObject->parent(), card);
    EXPECT_EQ(ui->usedCells.at("Boot").gameObject->parent(), ui->gameObject());
    // The indicator's own object stands in for the missing parent in the cell's name as well as in
    // the hierarchy.
    EXPECT_EQ(ui->usedCells.at("Boot").gameObject->name, "Waitting_" + ui->gameObject()->name);
    ui->Hide("CreditCardUI");
    ui->Hide("PayC_DepositInfoUI");
    EXPECT_TRUE(ui->HasOpenedUI()) << "\"Boot\" is still shown";
    ui->Hide("Boot");
    EXPECT_FALSE(ui->HasOpenedUI());
}

TEST_F(WaittingUITest, AnEmptyDescriptionHidesTheLabelAndALaterOneShowsItAgain) {
    GameObject* deposit = Dialog("DepositInfoUI");
    ui->Show("DepositInfoUI", deposit, "");
    GameObject* cell = ui->usedCells.at("DepositInfoUI").gameObject.get();
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_FALSE(Label(cell)->activeSelf());

    ui->Show("DepositInfoUI", deposit, "Confirming payment");
    EXPECT_TRUE(Label(cell)->activeSelf());
    EXPECT_EQ(ui->usedCells.at("DepositInfoUI").text_desc->text, "Confirming payment");
    // The text stored with the cell and the one found by path must be the same component, or the
    // checks above would look at different labels.
    EXPECT_EQ(Label(cell)->GetComponent<engine::Text>(), ui->usedCells.at("DepositInfoUI").text_desc.get());
}

TEST_F(WaittingUITest, AShownCellBlocksThePageItCoversEvenContentAddedLater) {
    GameObject* deposit = Dialog("DepositInfoUI");
    // The button's centre: 40 + 150 + 50 on the first axis and 200 + 150 + 50 on the second.
    const glm::vec2 button{240, 400};
    Tap(button);
    ASSERT_EQ(clicks, 1);

    ui->Show("DepositInfoUI", deposit, "Creating order");
    Tap(button);
    EXPECT_EQ(clicks, 1) << "a press during the request must not reach the page";
    ui->Hide("DepositInfoUI");
    Tap(button);
    EXPECT_EQ(clicks, 2);

    AddButton(deposit);  // drawn over the cell made earlier
    // The cell has to come back to the front each time it is shown. Reused in its old place, it
    // would leave the new button on top and the next tap would count.
    ui->Show("DepositInfoUI", deposit, "");
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WaittingUITest, TheSeamRoutesTransportCallsToTheWidgetWhileItLives) {
    ASSERT_EQ(&NetWork::WaittingIndicator::Current(), static_cast<NetWork::WaittingIndicator*>(ui));
    GameObject* web = Dialog("WebViewCanvas");

    NetWork::WaittingIndicator::Current().Show("WebViewCanvas", web, "Loading");
    GameObject* cell = web->FindChild("Waitting_WebViewCanvas");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->activeSelf());
    EXPECT_EQ(ui->usedCells.at("WebViewCanvas").text_desc->text, "Loading");
    NetWork::WaittingIndicator::Current().Hide("WebViewCanvas");
    EXPECT_FALSE(cell->activeSelf());

    // A second indicator removes itself and leaves the seam alone.
    GameObject* other = GameObject::Create("OtherWaittingUI");
    GameObject::Create(WaittingUI::kCellTempName, other);
    other->AddComponent<WaittingUI>();
    Step();
    EXPECT_EQ(&NetWork::WaittingIndicator::Current(), static_cast<NetWork::WaittingIndicator*>(ui));
    EXPECT_EQ(WaittingUI::Instance, ui);

    // Takes effect without a frame in between, so the next line can check at once that the seam
    // has gone back to the default counter instead of pointing at the destroyed widget.
    engine::Object::DestroyImmediate(ui->gameObject());
    EXPECT_EQ(&NetWork::WaittingIndicator::Current(), &NetWork::WaittingCounter::Default());
}

TEST_F(WaittingUITest, ANameWhoseParentWasDestroyedGetsAFreshCell) {
    GameObject* first = Dialog("DepositInfoUI");
    ui->Show("PayC_Charge", first, "Creating order");
    engine::Object::Destroy(first);
    Step();
    EXPECT_FALSE(ui->HasOpenedUI()) << "the cell went with its parent";
    ui->Hide("PayC_Charge");  // harmless

    GameObject* second = Dialog("CreditCardUI");
    ui->Show("PayC_Charge", second, "Paying");
    // Taken after the second Show, which replaced the stale entry stored under the same name.
    const WaittingUI::Cell& cell = ui->usedCells.at("PayC_Charge");
    ASSERT_TRUE(cell.gameObject);
    EXPECT_EQ(cell.gameObject->parent(), second);
    EXPECT_EQ(cell.gameObject->name, "Waitting_CreditCardUI");
    EXPECT_TRUE(cell.gameObject->activeSelf());
    EXPECT_EQ(cell.text_desc->text, "Paying");
    EXPECT_EQ(ui->cells.size(), 1u) << "the gone cell is not kept";
    // Both dialogs use the same rectangle, so this tap lands where the second dialog's button is
    // and shows that the fresh cell blocks it.
    Tap({240, 400});
    EXPECT_EQ(clicks, 0);
    ui->Hide("PayC_Charge");
    EXPECT_FALSE(cell.gameObject->activeSelf());
}

}  // namespace
