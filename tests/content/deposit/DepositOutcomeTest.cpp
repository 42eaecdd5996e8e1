#include <string>

#include "DepositFixture.h"
#include "meta/SaveLoadData.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace deposittest {
namespace {

using Korvane::Dashvale::Modules;

// How one payment attempt goes, from the shop's pack 3 to its end, against the embedded sandbox
// whose answers the settings pick.
struct Journey {
    const char* name;
    const char* settings;    // the deployment settings (no back end in them: the embedded one runs)
    const char* channel;     // "paypal" or "cash_app"
    const char* onPage;      // a control pressed on the page, "close" for the page's close button,
                             // "" when no page may open
    bool paid;               // the success event with the pack, 20000 coins credited and saved
    bool failureEvent;       // the failure event with the pack
    bool dialogOpen;         // the deposit dialog still shown at the end
    bool failedText = true;  // "Failed" passed to the notification hook (unless paid)
};

void PrintTo(const Journey& j, std::ostream* os) {
    *os << j.name;
}

class DepositOutcome : public DepositFixture, public ::testing::WithParamInterface<Journey> {};

const char* kPayCenter = R"({"isPayCenter": true})";

const Journey kJourneys[] = {
    // The game server's flow: after a payment the dialog stays (the page reports).
    {"ServerPaypalPaid", "{}", "paypal", "Pay", true, false, true},
    {"ServerCashAppPaid", "{}", "cash_app", "Pay", true, false, true},
    {"ServerCancelled", "{}", "paypal", "Cancel", false, true, true},
    {"ServerPageClosed", "{}", "cash_app", "close", false, true, true},
    {"ServerRiskHoldAhead", R"({"gameServerSandboxRisk": "future"})", "paypal", "", false, false, true},
    {"ServerRiskHoldOver", R"({"gameServerSandboxRisk": "past"})", "paypal", "Pay", true, false, true},
    // The pay center's flow: a paid order closes the dialog.
    {"CenterPaypalPaid", kPayCenter, "paypal", "Pay", true, false, false},
    {"CenterCashAppPaid", kPayCenter, "cash_app", "Pay", true, false, false},
    {"CenterCancelled", kPayCenter, "paypal", "Cancel", false, true, true},
    {"CenterPageClosed", kPayCenter, "cash_app", "close", false, true, true},
    {"CenterPageQueryFailed", R"({"isPayCenter": true, "payCenterSandboxQueryStatus": 2})", "paypal", "Pay",
     false, true, true},
    {"CenterCompleteAtOnce", R"({"isPayCenter": true, "payCenterSandboxStep": "complete"})", "paypal", "",
     true, false, false},
    {"CenterCompleteQueryFailed",
     R"({"isPayCenter": true, "payCenterSandboxStep": "complete", "payCenterSandboxQueryStatus": 2})",
     "cash_app", "", false, true, true},
    {"CenterCompleteQueryCancelled",
     R"({"isPayCenter": true, "payCenterSandboxStep": "complete", "payCenterSandboxQueryStatus": 9})",
     "paypal", "", false, true, true},
    // An unknown step only writes a debug error: no failure text, no event.
    {"CenterUnknownStep", R"({"isPayCenter": true, "payCenterSandboxStep": "pending"})", "paypal", "", false,
     false, true, false},
};

TEST_P(DepositOutcome, EndsAsItsTableSays) {
    const Journey& j = GetParam();
    UseSettings(j.settings);
    LaunchToShop();
    ASSERT_FALSE(HasFatalFailure());
    Modules::totalCoin = 1000;
    Modules::SaveCoin();
    LogCapture log;
    BuyPack(3);
    ASSERT_TRUE(Dialog().isShown());
    PressChannel(j.channel);

    const bool page = *j.onPage != '\0';
    const bool opened = StepUntil([&] { return PageShown() || Settled(); }, 10.0f) && PageShown();
    ASSERT_EQ(opened, page) << "the payment page";
    if (page) {
        if (std::string(j.onPage) == "close")
            Tap(Page().gameObject()->FindChild("MobilePlatform/Toolbar/Close"));
        else
            PressOnPage(j.onPage);
    }
    StepUntil([&] { return Settled(); }, 6.0f);
    Wait(1.5f);  // room for a second outcome, which must not come

    EXPECT_EQ(successes.size(), j.paid ? 1u : 0u);
    EXPECT_EQ(failures.size(), j.failureEvent ? 1u : 0u);
    for (const auto& pack : successes) EXPECT_EQ(pack->id, 3);
    for (const auto& pack : failures) EXPECT_EQ(pack->id, 3);
    const int coins = j.paid ? 21000 : 1000;
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Korvane::Dashvale::SaveLoadData::LoadData("SaveCoin", true), std::to_string(coins));
    EXPECT_EQ(Dialog().isShown(), j.dialogOpen);
    EXPECT_FALSE(PageShown());
    EXPECT_FALSE(Waiting()) << "the waiting indicator is hidden at the end";
    EXPECT_FALSE(Dialog().requestInFlight());
    EXPECT_EQ(log.Has(engine::LogLevel::Info, "ShowNotification = <color=#00FFDFFF>Failed"),
              !j.paid && j.failedText)
        << "the failure text";
    if (page) {
        EXPECT_EQ(Page().confirmationsSent(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, DepositOutcome, ::testing::ValuesIn(kJourneys),
                         [](const ::testing::TestParamInfo<Journey>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace deposittest
