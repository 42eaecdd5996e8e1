/*
 * Follows payment requests through PayCenterHttpManager: Post or Get starts the exchange, the
 * stepped frames of the test world carry it on, and the callback receives the answer as text.
 * PayCenterResponse then turns that text into a typed object. CannedServer gives fixed replies and
 * counts its hits, which tells a retry from a single send. A failed connection is retried and ends
 * without a callback, whereas an HTTP error status becomes one failure answer. Extra frames after
 * the expected end give an unwanted second send or callback time to show up.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "paycenter/LaunchCreditCardRequest.h"
#include "paycenter/LaunchCreditCardResponse.h"
#include "paycenter/LaunchPaypalRequest.h"
#include "paycenter/LaunchPaypalResponse.h"
#include "paycenter/PayCenterTestSupport.h"
#include "paycenter/QueryOrderRequest.h"
#include "paycenter/QueryOrderResponse.h"
#include "sandbox/PayCenterSandboxCrypto.h"

namespace NetWorkPayC {
namespace {

using paycentertest::LogCapture;

// A loopback server with canned answers; counts the requests it got per path.
class CannedServer {
  public:
    // One exchange per connection: the client's idle connection must not hold up the stop.
    CannedServer() : server_({}) { server_.http().set_keep_alive_max_count(1); }
    // Registers one fixed reply for both methods, since launches post and queries get. The handler
    // holds its own copies of path, status and body, so the caller's strings need not outlive the
    // call.
    void Answer(const std::string& path, int status, std::string body) {
        auto handler = [this, path, status, body](const httplib::Request&, httplib::Response& res) {
            ++hits_[path];
            res.status = status;
            res.set_content(body, "application/json");
        };
        server_.http().Post("/api/v1/" + path, handler);
        server_.http().Get("/api/v1/" + path, handler);
    }
    bool Start() { return server_.Start(); }
    std::string baseUrl() const { return server_.baseUrl(); }
    // The subscript creates a zero entry for a path that was never requested, so the answer is 0
    // instead of an error; it is also why this method cannot be const.
    int Hits(const std::string& path) { return hits_[path].load(); }

  private:
    Sandbox::SandboxServer server_;
    std::map<std::string, std::atomic<int>> hits_;
};

using PayCenterHttpManagerTest = paycentertest::PayCenterWorld;

TEST_F(PayCenterHttpManagerTest, UnreachableLaunchIsSentFiveTimesASecondApartAndNeverAnswered) {
    // Nothing is expected to listen on this port, so each send fails at the connection, which is
    // the kind of failure that gets retried.
    StartManager("http://127.0.0.1:" + std::to_string(paycentertest::UnusedPort()));
    LogCapture log;
    int callbacks = 0;
    auto request = std::make_shared<LaunchPaypalRequest>([&](std::string) { ++callbacks; });
    request->waitName("DepositInfoUI");
    request->Post();
    // The indicator is up right after Post, before a frame has been stepped, under the name with
    // the PayC_ prefix that waitName adds.
    EXPECT_TRUE(waiting.IsShown("PayC_DepositInfoUI"));
    // The request counts as in flight during the pauses between sends too, so this waits for the
    // whole series and not just the first failure.
    ASSERT_TRUE(StepUntil([] { return !PayCenterHttpManager::IsInFlight("payments/paypal"); }));
    world->RunFor(3.0f);  // nothing comes later either

    // Each failed send leaves one warning, so the lines give both the number of sends and, through
    // their times, the pauses between them.
    std::vector<LogCapture::Line> failures =
        log.With(engine::LogLevel::Warning, "[PayC payments/paypal] result=");
    ASSERT_EQ(failures.size(), 5u);
    for (std::size_t i = 1; i < failures.size(); ++i) {
        const float gap = failures[i].time - failures[i - 1].time;
        EXPECT_GE(gap, 0.95f) << "send " << i;
        EXPECT_LE(gap, 2.0f) << "send " << i;  // a loaded machine stretches frames, not the 1 s wait
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(waiting.IsShown("PayC_DepositInfoUI"));
    // The sends are counted down on the request object itself, from 5 when it is new to 0 after
    // the last one.
    EXPECT_EQ(request->repeat, 0);
}

TEST_F(PayCenterHttpManagerTest, HttpErrorStatusIsOneSyntheticFailureWithoutRetry) {
    CannedServer server;
    // A 404 is a reply from the server, so it must not be treated like a lost connection. The 2.5
    // s of frames after the callback would leave room for two more sends at the usual spacing of 1
    // s.
    server.Answer("payments/paypal", 404, "nope");
    ASSERT_TRUE(server.Start());
    StartManager(server.baseUrl());
    int callbacks = 0;
    std::string text;
    auto request = std::make_shared<LaunchPaypalRequest>([&](std::string t) {
        ++callbacks;
        text = std::move(t);
    });
    request->Post();
    ASSERT_TRUE(StepUntil([&] { return callbacks > 0; }));
    world->RunFor(2.5f);

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(server.Hits("payments/paypal"), 1);
    // The callback does not get the bare "nope" but a JSON envelope with status 0 that wraps it,
    // so callers can parse it like a real answer.
    std::optional<LaunchPaypalResponse> answer = PayCenterResponse::ToObject<LaunchPaypalResponse>(text);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status(), 0);
    EXPECT_TRUE(answer->IsFailed());
    EXPECT_EQ(answer->ErrorString(),
              "error_code=0,error_msg=Request Successfully, but server error. Status Code: 404-Not Found, "
              "Text: nope");
    // The technical message stays in ErrorString; the user sees only the general text, unlike with
    // a message from the server such as "Card declined" in the next test.
    EXPECT_EQ(answer->ErrorStringToUser(), "Charge Failed");
    EXPECT_FALSE(answer->data);
}

TEST_F(PayCenterHttpManagerTest, AnswersReachTheCallerAsSentAndMapOntoTheEnvelope) {
    struct Case {
        std::string body;
        int status;
        bool failed;
        std::string errorString;
        std::string toUser;
    };
    // A missing status reads as -1 and counts as failed, and so do 0 and 2. Status 1 is no failure
    // even when an error object comes along. Without an error object ErrorString is empty, and an
    // error without a message still shows its code but gives the user the general text.
    const std::vector<Case> cases = {
        {R"({"info":"no status"})", -1, true, "", "Charge Failed"},
        {R"({"status":1,"error":{"error_code":7,"error_msg":"late"},"data":{"step":"webview"}})", 1, false,
         "error_code=7,error_msg=late", "late"},
        {R"({"status":2,"error":{"error_code":3}})", 2, true, "error_code=3,error_msg=", "Charge Failed"},
        {R"({"status":0,"error":{"error_code":9,"error_msg":"Card declined"},"extra":[1,2]})", 0, true,
         "error_code=9,error_msg=Card declined", "Card declined"},
    };
    CannedServer server;
    // Each row gets its own numbered path, so one server can hold all the replies; the loop below
    // adds the same number to the request's api.
    for (std::size_t i = 0; i < cases.size(); ++i)
        server.Answer("payments/paypal/" + std::to_string(i), 200, cases[i].body);
    ASSERT_TRUE(server.Start());
    StartManager(server.baseUrl());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].body);
        auto request = std::make_shared<LaunchPaypalRequest>(nullptr);
        request->api += "/" + std::to_string(i);
        std::optional<std::string> text = Exchange(request);
        ASSERT_TRUE(text);
        // The callback text has to equal the body byte for byte, including members the typed
        // object does not know, such as extra.
        EXPECT_EQ(*text, cases[i].body);
        std::optional<LaunchPaypalResponse> answer = PayCenterResponse::ToObject<LaunchPaypalResponse>(*text);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Status(), cases[i].status);
        EXPECT_EQ(answer->IsFailed(), cases[i].failed);
        EXPECT_EQ(answer->ErrorString(), cases[i].errorString);
        EXPECT_EQ(answer->ErrorStringToUser(), cases[i].toUser);
    }
    std::string reason;
    // Text that is not JSON gives no object and a reason, not an object filled with defaults.
    EXPECT_FALSE(PayCenterResponse::ToObject<PayCenterResponse>("not json", &reason));
    EXPECT_FALSE(reason.empty());
}

TEST_F(PayCenterHttpManagerTest, CardAnswerKeepsOnlyHelpersThatDecipher) {
    // The script is itself Base64, and deciphering does not undo that layer: the result is
    // compared with this same text below.
    const std::string script = "ZnVuY3Rpb24gYWxsKCl7fQ==";  // base64 of function all(){}
    // Enciphered with the secret the test support uses, so this content can be deciphered on the
    // client side.
    const std::string valid =
        *Sandbox::PayCenterSandboxCrypto::EncipherHelper(paycentertest::kSecret, script);
    // Four helpers, of which only the first may survive. The second lacks the # separator, the
    // third has one but does not decipher, and the fourth has good content under an empty
    // sub_string.
    const std::string body = R"({"status":1,"data":{"step":"webview","order_no":"PC1","helpers":[)"
                             R"({"sub_string":"checkout","content":")" +
                             valid +
                             R"("},)"
                             R"({"sub_string":"3ds","content":"no-separator"},)"
                             R"({"sub_string":"acs","content":"ABCDEFGHIJKLMNOP#bm90IGNpcGhlcg=="},)"
                             R"({"sub_string":"","content":")" +
                             valid + R"("}]}})";
    CannedServer server;
    server.Answer("payments/credit_card", 200, body);
    ASSERT_TRUE(server.Start());
    StartManager(server.baseUrl());
    LogCapture log;
    std::optional<std::string> text = Exchange(std::make_shared<LaunchCreditCardRequest>(nullptr));
    ASSERT_TRUE(text);
    std::optional<LaunchCreditCardResponse> answer =
        PayCenterResponse::ToObject<LaunchCreditCardResponse>(*text);
    ASSERT_TRUE(answer && answer->data);

    std::optional<std::vector<NetWork::JavaScript>> scripts = answer->data->HelperToJavaScript();
    ASSERT_TRUE(scripts);
    ASSERT_EQ(scripts->size(), 1u);
    EXPECT_EQ((*scripts)[0].sub_string, "checkout");
    EXPECT_EQ((*scripts)[0].script, script);
    // Three helpers drop out but only two warnings are expected, so one of them goes without a log
    // line.
    EXPECT_EQ(log.With(engine::LogLevel::Warning, "skipped").size(), 2u);

    // A missing list gives an empty optional, not an empty vector, so callers have to check the
    // result before they loop over it.
    answer->data->helpers.reset();
    EXPECT_FALSE(answer->data->HelperToJavaScript());
}

TEST_F(PayCenterHttpManagerTest, SecondQueryWhileTheFirstRunsIsDropped) {
    CannedServer server;
    server.Answer("client/orders/query", 200,
                  R"({"status":1,"data":{"order_no":"PC1","status":3,"amount":10.5}})");
    ASSERT_TRUE(server.Start());
    StartManager(server.baseUrl());
    int callbacks = 0;
    std::string text;
    auto count = [&](std::string t) {
        ++callbacks;
        text = std::move(t);
    };
    // Both calls come before a frame is stepped, so the second finds the first still running; it
    // is dropped, not queued, and its callback never runs. The test keeps no reference to either
    // request, so the running exchange has to keep the first one alive.
    std::make_shared<QueryOrderRequest>("PC1", count)->Get();
    std::make_shared<QueryOrderRequest>("PC1", count)->Get();
    ASSERT_TRUE(StepUntil([&] { return callbacks > 0; }));
    world->RunFor(1.0f);

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(server.Hits("client/orders/query"), 1);
    std::optional<QueryOrderResponse> answer = PayCenterResponse::ToObject<QueryOrderResponse>(text);
    ASSERT_TRUE(answer && answer->data);
    // The record keeps status as a plain integer, so the enumerator is cast for the comparison;
    // the 3 in the reply is PaySuccess.
    EXPECT_EQ(answer->data->status, static_cast<std::int32_t>(QueryOrderState::PaySuccess));
    // The server sends amount as a number, but the record holds it as text.
    EXPECT_EQ(answer->data->amount, "10.5");
}

}  // namespace
}  // namespace NetWorkPayC
