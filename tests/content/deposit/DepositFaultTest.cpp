/*
 * Checks what the deposit dialog and payment page do when a charge can't start, gets an unusable
 * answer, is pressed twice or is answered late. The tests for charges that can't start share one
 * pattern: set the coins to zero, begin capturing the log, press a channel, then call
 * ExpectFailedQuietly. Back ends are chosen through settings written before launch: an unused
 * port, a local server with canned bodies, or the embedded sandbox. The remaining tests drive the
 * page itself and count confirmations and outcome events.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "DepositFixture.h"
#include "content/MoneySide.h"
#include "net/ApiHttpManager.h"
#include "paycenter/PayCenterHttpManager.h"
#include "sandbox/SandboxServer.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace deposittest {
namespace {

using Korvane::Dashvale::Modules;
using Korvane::Dashvale::MoneySide;

constexpr const char* kFailedText = "ShowNotification = <color=#00FFDFFF>Failed";

class DepositFault : public DepositFixture {
  protected:
    // Presses a channel on pack 3 and steps until the dialog's request is over.
    void PayAndSettle(const char* channel, float seconds = 20.0f) {
        // The result of StepUntil is dropped on purpose here: if the request hangs or a page
        // opens, the wait runs to its limit and ExpectFailedQuietly then reports which state is
        // wrong.
        BuyPack(3);
        ASSERT_TRUE(Dialog().isShown());
        PressChannel(channel);
        StepUntil([&] { return !Dialog().requestInFlight() && !PageShown(); }, seconds);
        // The extra half second gives a late event or credit time to show up before the caller
        // checks that there was none.
        Wait(0.5f);
    }
    // Callers must set totalCoin to zero and create the log before the press, because the checks
    // compare against zero coins and look for the text in that log.
    void ExpectFailedQuietly(const LogCapture& log) {
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, kFailedText)) << "the failure text";
        EXPECT_TRUE(successes.empty());
        EXPECT_TRUE(failures.empty()) << "a charge that never started fires no event";
        EXPECT_EQ(Modules::totalCoin, 0);
        EXPECT_FALSE(PageShown());
        EXPECT_FALSE(Waiting());
        EXPECT_FALSE(Dialog().requestInFlight());
        EXPECT_TRUE(Dialog().isShown()) << "the player may pick a channel again";
    }
};

// A phone release build has no embedded back end: without settings nothing can be charged.
TEST_F(DepositFault, WithoutAnyBackEndAChannelFailsAndSendsNothing) {
    // HostOptions copies this flag into the host's options, so it has to change before the launch.
    embedded = false;
    LaunchToShop();
    Modules::totalCoin = 0;
    EXPECT_EQ(MoneySide::backend(), MoneySide::Backend::none);
    EXPECT_TRUE(NetWork::FunctionDefine::Instance->payCenterUrl.empty());
    EXPECT_FALSE(NetWork::FunctionDefine::Instance->isSandbox);
    LogCapture log;
    BuyPack(3);
    EXPECT_FALSE(Dialog().sandboxNotice->activeSelf());
    // The request tables are read straight after each press, before the wait below, since a
    // request could have come and gone by then.
    for (const char* channel : {"paypal", "cash_app"}) {
        PressChannel(channel);
        EXPECT_TRUE(NetWork::ApiHttpManager::uniqueAPIs.empty()) << "nothing sent";
        EXPECT_TRUE(NetWorkPayC::PayCenterHttpManager::uniqueAPIs.empty());
    }
    Wait(0.5f);
    ExpectFailedQuietly(log);
}

// The parameter picks the flow: false for the game server, true for the pay center.
class UnreachableBackEnd : public DepositFault, public ::testing::WithParamInterface<bool> {};

TEST_P(UnreachableBackEnd, FailsWithItsTextAndNoEventOnceTheTransportGivesUp) {
    // A port that was free a moment ago: nothing listens there.
    int port = 0;
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        // Zero initialisation leaves the port at 0, which asks the system to pick a free one when
        // the socket is bound.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Reads back the port the system picked; it arrives in network byte order, hence ntohs.
        ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port = ntohs(address.sin_port);
        // The socket never listens and is closed before the game starts, so connections to this
        // port are refused rather than left hanging.
        close(probe);
    }
    UseSettings(BackendSettings(dir, "http://127.0.0.1:" + std::to_string(port), GetParam()));
    LaunchToShop();
    Modules::totalCoin = 0;
    LogCapture log;
    PayAndSettle("paypal");
    ExpectFailedQuietly(log);
}

INSTANTIATE_TEST_SUITE_P(BothFlows, UnreachableBackEnd, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PayCenter" : "GameServer");
                         });

// A back end whose answers lack what the dialog needs: each is a failure, never a crash.
struct BadAnswer {
    const char* name;
    bool payCenter;
    const char* body;
};
// GoogleTest finds this by argument lookup and prints the case name; without it a failing case
// would be shown as raw bytes of the struct.
void PrintTo(const BadAnswer& a, std::ostream* os) {
    *os << a.name;
}

class MalformedAnswer : public DepositFault, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(MalformedAnswer, IsAFailureAndOpensNoPage) {
    const BadAnswer& bad = GetParam();
    Sandbox::SandboxServer server(Sandbox::SandboxServer::Options{});
    // The handler runs on the server's own threads, and the captured reference stays valid because
    // the test parameter outlives the local server.
    auto answer = [&bad](const httplib::Request&, httplib::Response& res) {
        res.set_content(bad.body, "application/json");
    };
    // Both flows' create routes get the same canned handler, so the case's payCenter flag alone
    // decides which one the game calls.
    server.http().Post(R"(/api/charge/create/.*)", answer);
    server.http().Post(R"(/api/v1/payments/.*)", answer);
    ASSERT_TRUE(server.Start());
    UseSettings(BackendSettings(dir, server.baseUrl(), bad.payCenter));
    LaunchToShop();
    Modules::totalCoin = 0;
    LogCapture log;
    PayAndSettle("paypal");
    ExpectFailedQuietly(log);
    server.Stop();
}

// Rows with data still carry a webview step and a url, so a dialog that checked only those would
// open a page. ServerNoMonitor has an order id but no end marks, while ServerNoOrderId has end
// marks but no order id.
const BadAnswer kBadAnswers[] = {
    {"ServerNoData", false, R"({"code":0,"message":"ok","error":""})"},
    {"ServerNoMonitor", false,
     R"({"code":0,"message":"ok","error":"","data":{"step":"webview","charge_id":3,"order_id":"A1","url":"http://127.0.0.1:1/p"}})"},
    {"ServerNoOrderId", false,
     R"({"code":0,"message":"ok","error":"","data":{"step":"webview","charge_id":3,"url":"http://127.0.0.1:1/p","monitor":{"sub_string":["done"]}}})"},
    {"CenterNoData", true, R"({"info":"","status":1})"},
    {"CenterNoOrderNo", true,
     R"({"info":"","status":1,"data":{"step":"webview","url":"http://127.0.0.1:1/p","monitor":{"sub_string":["done"]}}})"},
};

INSTANTIATE_TEST_SUITE_P(Answers, MalformedAnswer, ::testing::ValuesIn(kBadAnswers),
                         [](const ::testing::TestParamInfo<BadAnswer>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DepositFault, ASecondChannelWhileTheFirstRequestRunsIsIgnored) {
    UseSettings(R"({"isPayCenter": true})");
    LaunchToShop();
    BuyPack(3);
    LogCapture log;
    // Two presses before any answer: two launches would be two charges.
    Dialog().OnCharge("paypal");
    // No frame is stepped between the two calls, so the first request is certainly unanswered when
    // the second arrives.
    Dialog().OnCharge("cash_app");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "the press is ignored"));
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    EXPECT_EQ(Page().webViewParams.deposite_type, "paypal");
    Wait(1.0f);
    // The page above belongs to paypal, and a second later no cash_app request is running either,
    // so the ignored press was not queued for later.
    EXPECT_FALSE(NetWorkPayC::PayCenterHttpManager::IsInFlight("payments/cashapp"));
    // Once answered, a press works again.
    EXPECT_FALSE(Dialog().requestInFlight());
}

// An empty string is contained in every address, so a plain substring test would take any page as
// finished. The page is shown directly with such a mark, on an address that looks like a paid end,
// and must stay open with nothing sent.
TEST_F(DepositFault, AnEmptyEndMarkNeverConfirmsThePage) {
    LaunchToShop();
    NetWork::WebViewParams params;
    params.deposite_type = "paypal";
    params.order_id = "A1";
    params.url = Korvane::Dashvale::MoneySide::backendUrl() + "/gs/pay/done/paid";
    params.sub_string = std::vector<std::string>{""};
    Page().Show(Pack(), params);
    Wait(3.0f);
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(Page().buyStatus, 0);
    EXPECT_EQ(Page().confirmationsSent(), 0);
}

TEST_F(DepositFault, ALateAnswerCreditsItsOwnPackAndLeavesTheNextPageAlone) {
    LaunchToShop();
    BuyPack(3);
    PressChannel("paypal");
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    PressOnPage("Pay");
    // The page sees its end mark and sends its confirmation ...
    ASSERT_TRUE(StepUntil([&] { return Page().confirmationsSent() == 1; }));
    // Makes sure the answer is still outstanding; otherwise the second page would open too late to
    // test the overlap.
    ASSERT_TRUE(successes.empty());
    // ... and before the answer another page opens for another pack.
    NetWork::WebViewParams next;
    next.deposite_type = "cash_app";
    next.order_id = "OTHER";
    next.url = Korvane::Dashvale::MoneySide::backendUrl() + "/gs/pay?order_id=OTHER&token=x";
    next.sub_string = std::vector<std::string>{"/gs/pay/done/"};
    // Pack 5 is worth 100000 coins against 20000 for pack 3, so crediting the wrong pack would
    // show in the total as well as in the id.
    Page().Show(Pack(5, 100, 100000), next);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    Wait(0.5f);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0]->id, 3) << "the answer keeps its own pack";
    EXPECT_EQ(Modules::totalCoin, 20000);
    EXPECT_TRUE(PageShown()) << "the next page stays open";
    EXPECT_EQ(Page().buyStatus, 0);
    EXPECT_EQ(Page().commodity->id, 5);
}

TEST_F(DepositFault, APayCenterConfirmationWithoutAnswerEndsAsAFailure) {
    UseSettings(R"({"isPayCenter": true})");
    LaunchToShop();
    BuyPack(3);
    PressChannel("paypal");
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    // The back end goes away while the page is open: the query is retried, then dropped silently.
    MoneySide::End();
    Tap(Page().gameObject()->FindChild("MobilePlatform/Toolbar/Close"));
    // The longer limit leaves room for the retries to run out before the failure event comes.
    ASSERT_TRUE(StepUntil([&] { return Settled(); }, 30.0f));
    Wait(0.5f);
    EXPECT_TRUE(successes.empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]->id, 3);
    EXPECT_FALSE(Waiting());
    // Retries belong to the one confirmation and don't raise this count.
    EXPECT_EQ(Page().confirmationsSent(), 1);
}

}  // namespace
}  // namespace deposittest
