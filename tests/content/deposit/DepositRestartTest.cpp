/*
 * Checks that a paid order is credited once even when the game closes or the page ends in several
 * ways. The back end belongs to the fixture and not to the game, so orders survive while the host
 * is destroyed and launched again. The ledger ties the runs together: it lists an order as pending
 * while its page is open, and marks it credited once paid. StartBackend must come before the
 * launch, since it writes the settings that lead the game there.
 */
#include <httplib.h>

#include <random>
#include <string>

#include "DepositFixture.h"
#include "deposit/DepositLedger.h"
#include "meta/SaveLoadData.h"
#include "sandbox/EmbeddedBackend.h"

namespace deposittest {
namespace {

using Korvane::Dashvale::Modules;
using NetWork::DepositLedger;

// A back end that outlives the game (it keeps its orders in a file), so the game can be closed
// and started again against it.
class DepositRestart : public DepositFixture {
  protected:
    void StartBackend(bool payCenter) {
        ASSERT_TRUE(backend.Start(dir.File("sandbox.sqlite")));
        const Sandbox::SandboxConfig& keys = backend.config();
        // The keys come from the running back end's own configuration, so both sides use the same
        // ones.
        UseSettings(BackendSettings(dir, backend.payCenterUrl(), payCenter, keys.payCenterAppKey,
                                    keys.authKey, keys.payCenterAppSecret, keys.messageEncryptKey));
    }
    // Pays the page's order the way the player's browser would, without the game.
    void PayOutsideTheGame(const std::string& pageUrl) {
        httplib::Client client(backend.payCenterUrl());
        // The page address must begin with the back end's base address; cutting that off leaves
        // the path and query that the client needs.
        const std::string path = pageUrl.substr(backend.payCenterUrl().size());
        const std::size_t query = path.find('?');
        ASSERT_NE(query, std::string::npos);
        if (path.rfind("/gs/pay?", 0) == 0) {
            httplib::Params form;
            // Takes each value out of the query. In "/gs/pay?order_id=A1&token=x" the name
            // order_id starts at 8, its value at 8 + 8 + 1 = 17 and the next "&" is at 19, so 19 -
            // 8 - 8 - 1 = 2 characters give "A1". The token has no "&" after it, so npos takes the
            // rest.
            for (const std::string name : {"order_id", "token"}) {
                const std::size_t at = path.find(name + "=");
                const std::size_t end = path.find('&', at);
                form.emplace(name, path.substr(at + name.size() + 1,
                                               end == std::string::npos ? end : end - at - name.size() - 1));
            }
            auto answer = client.Post("/gs/pay/confirm", form);
            ASSERT_TRUE(answer);
            // The client doesn't follow redirects by default, so the redirect's own status is
            // visible here.
            EXPECT_EQ(answer->status, 303);
        } else {
            // Puts "/pay" between path and query, so "/p/1?t=x" becomes "/p/1/pay?t=x".
            auto answer = client.Get(path.substr(0, query) + "/pay" + path.substr(query));
            ASSERT_TRUE(answer);
            EXPECT_LT(answer->status, 400);
        }
    }
    // Reads the stored total, which can differ from the live Modules::totalCoin if a credit was
    // not saved.
    int SavedCoins() { return std::stoi(Korvane::Dashvale::SaveLoadData::LoadData("SaveCoin", true)); }

    Sandbox::EmbeddedBackend backend;
};

class PendingOrder : public DepositRestart, public ::testing::WithParamInterface<bool> {};

TEST_P(PendingOrder, PaidAfterTheGameClosedIsCreditedAtTheNextStartOnce) {
    StartBackend(GetParam());
    LaunchToShop();
    Modules::totalCoin = 500;
    Modules::SaveCoin();
    BuyPack(3);
    PressChannel("paypal");
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    const std::string page = Page().webViewParams.url;
    ASSERT_EQ(DepositLedger::Pending().size(), 1u);
    // The key is copied while the order is still pending, because the list is expected to be empty
    // after the credit.
    const std::string key = DepositLedger::Pending().front().key;
    host.reset();  // the game closes with the page open

    PayOutsideTheGame(page);
    Relaunch();
    // The total was saved as 500 before the game closed, so 500 + 20000 shows that the pack was
    // added to the restored amount.
    ASSERT_TRUE(StepUntil([&] { return Modules::totalCoin == 20500; }, 10.0f)) << Modules::totalCoin;
    EXPECT_EQ(SavedCoins(), 20500);
    EXPECT_TRUE(DepositLedger::Pending().empty());
    EXPECT_TRUE(DepositLedger::IsCredited(key));

    Relaunch();
    Wait(3.0f);
    EXPECT_EQ(Modules::totalCoin, 20500) << "never credited twice";
}

INSTANTIATE_TEST_SUITE_P(BothFlows, PendingOrder, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PayCenter" : "GameServer");
                         });

// Random orders of end marks, closes and developer commits on one page: one confirmation, at
// most one outcome, and the pack credited at most once — also after a restart.
TEST_F(DepositRestart, AnyOrderOfEndsConfirmsOncePerPage) {
    StartBackend(false);
    LaunchToShop();
    // A fixed seed gives the same sequence of actions on each run, so a failing round can be
    // repeated.
    std::mt19937 random(20260309);
    int credited = 0;
    for (int round = 0; round < 6; ++round) {
        const int coinsBefore = Modules::totalCoin;
        const std::size_t eventsBefore = successes.size() + failures.size();
        BuyPack(3);
        PressChannel(round % 2 ? "cash_app" : "paypal");
        ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
        // The counter is compared with its value at the start of the round, so earlier rounds
        // don't matter.
        const int sent = Page().confirmationsSent();
        if (random() % 2) PressOnPage("Pay");
        for (int action = 0; action < 5; ++action) {
            switch (random() % 3) {
                case 0:
                    // An earlier action may already have ended the page, so the view can be gone.
                    if (Page().webView) Page().webView->Load(backend.payCenterUrl() + "/gs/pay/done/paid");
                    break;
                case 1:
                    Page().OnClose(true);
                    break;
                default:
                    Page().OnCommit();
                    break;
            }
            // Steps 0 to 89 frames, so the next action may land before, during or after the
            // confirmation's answer.
            for (unsigned frames = random() % 90; frames > 0; --frames) Step();
        }
        StepUntil([&] { return successes.size() + failures.size() > eventsBefore; });
        Wait(1.5f);
        EXPECT_EQ(Page().confirmationsSent(), sent + 1) << "round " << round;
        const std::size_t events = successes.size() + failures.size() - eventsBefore;
        EXPECT_LE(events, 1u) << "round " << round;
        const int gained = Modules::totalCoin - coinsBefore;
        EXPECT_TRUE(gained == 0 || gained == 20000) << gained;
        // Adds 1 for a credited pack and 0 otherwise; the sum is compared with the success events
        // at the end, so coins without an event, or an event without coins, would show.
        credited += gained / 20000;
        // Closes the dialog, which may still be open after the page has ended, so that the next
        // round starts from the shop.
        Dialog().ClosePanel(false);
        Step();
    }
    const int total = Modules::totalCoin;
    Relaunch();
    Wait(3.0f);
    EXPECT_EQ(Modules::totalCoin, total) << "a restart credits nothing again";
    EXPECT_EQ(static_cast<int>(successes.size()), credited);
}

// Exercises the ledger without a game. Claiming a key succeeds the first time only, and that claim
// must survive a reload from disk and also block later pending records and paid reports.
TEST(DepositLedgerTest, AnOrderIsClaimedOnceAndCreditedOrdersAreNotPendingAgain) {
    testsupport::TempDir dir;
    engine::PreferenceStore::SetDefaultPath(dir.File("prefs.sqlite"));
    EXPECT_TRUE(DepositLedger::ClaimCredit("gs:A"));
    EXPECT_FALSE(DepositLedger::ClaimCredit("gs:A"));
    EXPECT_FALSE(DepositLedger::ClaimCredit("")) << "an order without an id is never credited";
    DepositLedger::PendingOrder order;
    order.key = "gs:A";
    DepositLedger::RecordPending(order);
    EXPECT_TRUE(DepositLedger::Pending().empty()) << "a credited order is never asked about again";
    // The claim has to be written out before the path changes, or the reload below would have
    // nothing to find.
    engine::PreferenceStore::Default().Save();
    // A fresh store on the same file is the next start of the program.
    engine::PreferenceStore::SetDefaultPath(dir.File("other.sqlite"));
    engine::PreferenceStore::SetDefaultPath(dir.File("prefs.sqlite"));
    EXPECT_TRUE(DepositLedger::IsCredited("gs:A"));
    EXPECT_FALSE(DepositLedger::ReportPaid("gs:A", std::make_shared<NetWork::Commodity>()));
    // Static, so the folder outlasts the test: the default store is left pointing here and not
    // into the local folder used above.
    static testsupport::TempDir parking;
    engine::PreferenceStore::SetDefaultPath(parking.File("prefs.sqlite"));
}

}  // namespace
}  // namespace deposittest
