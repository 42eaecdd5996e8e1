/*
 * Follows a purchase from the shop through the dialog and the payment page against the embedded
 * sandbox. Tapping a pack opens the dialog, a channel press requests a charge, and the page
 * appears once the answer arrives, so the tests step frames until each stage is reached. Outcomes
 * are read from the event lists that the fixture fills and from the coin total.
 */
#include "DepositFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "meta/SaveLoadData.h"

namespace deposittest {
namespace {

using Korvane::Dashvale::Modules;

class DepositFlowTest : public DepositFixture {};

TEST_F(DepositFlowTest, TheMainSceneHasTheDialogAndThePageHiddenOverTheSandbox) {
    LaunchToShop();
    ASSERT_NE(NetWork::DepositInfoUI::Instance, nullptr);
    ASSERT_NE(NetWork::WebViewCanvas::Instance, nullptr);
    EXPECT_FALSE(Dialog().isShown());
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(NetWork::FunctionDefine::Instance->isSandbox);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // that leaves the port open.
    EXPECT_EQ(NetWork::FunctionDefine::Instance->payCenterUrl.rfind("http://127.0.0.1:", 0), 0u);
    OpenDialog();
    EXPECT_TRUE(Dialog().isShown());
    EXPECT_EQ(Dialog().text_amount->text, "$20");
    EXPECT_TRUE(Dialog().sandboxNotice->activeSelf());
}

TEST_F(DepositFlowTest, PaypalThroughTheGameServerCreditsThePackOnce) {
    LaunchToShop();
    const int before = Modules::totalCoin;
    BuyPack(3);
    PressChannel("paypal");
    ASSERT_TRUE(StepUntil([&] { return PageShown(); })) << "no payment page";
    PressOnPage("Pay");
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    // Keeps the game running after the first outcome, so that a second event or credit would be
    // caught by the counts below.
    Wait(1.0f);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(successes[0]->id, 3);
    EXPECT_EQ(Modules::totalCoin, before + 20000);
    EXPECT_FALSE(PageShown());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Page().buyStatus, 3);
    EXPECT_EQ(Page().confirmationsSent(), 1);
}

}  // namespace
}  // namespace deposittest

namespace deposittest {
namespace {

TEST_F(DepositFlowTest, TheBackKeyClosesThePageFirstThenTheDialogAndLeavesTheShopOpen) {
    LaunchToShop();
    BuyPack(3);
    PressChannel("cash_app");
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(Dialog().isShown());
    // Closing the page still sends a confirmation, and the unpaid order comes back as a failure
    // event. Waiting for it here means the second Escape meets only the dialog.
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(failures.size(), 1u) << "closing the page confirms it";
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Dialog().isShown());
    EXPECT_EQ(host->ShownPages(), std::vector<std::string>{"containShopItem"});
}

}  // namespace
}  // namespace deposittest

namespace deposittest {
namespace {

TEST_F(DepositFlowTest, TheSandboxPagesSayNoRealMoneyMovesInBothFlows) {
    for (const char* settings : {"{}", R"({"isPayCenter": true})"}) {
        // Settings must be in place before the launch, which is why each round starts a new game.
        UseSettings(settings);
        LaunchToShop();
        BuyPack(3);
        PressChannel("paypal");
        ASSERT_TRUE(StepUntil([&] { return PageShown(); })) << settings;
        EXPECT_TRUE(Page().gameObject()->FindChild("MobilePlatform/Sandbox")->activeSelf());
        // The page can be shown before its content is there, so this waits until the view exists,
        // has stopped loading and has text.
        ASSERT_TRUE(StepUntil([&] {
            engine::HttpWebView* view = Korvane::Dashvale::GameHost::PaymentWebView();
            return view && !view->IsLoading() && !view->PageText().empty();
        }));
        EXPECT_NE(Korvane::Dashvale::GameHost::PaymentWebView()->PageText().find("no real money moves"),
                  std::string::npos)
            << settings;
        // Ends this round's game so that the next launch starts under the other settings.
        host.reset();
    }
}

}  // namespace
}  // namespace deposittest
