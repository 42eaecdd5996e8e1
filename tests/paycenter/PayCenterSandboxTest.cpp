/*
 * Runs payment requests end to end against a sandbox pay center hosted by the test, then checks
 * the decoded answers, the order table and the log. The usual path is a launch, followed by a
 * query using the order number from its answer. A SandboxHost must start before StartManager is
 * called, since its port is known only then. Requests draw on the fixture's configuration, user id
 * and server clock, so a test changes one of these to act with another secret, owner or time.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/HttpWebView.h"
#include "net/HelperFuncs.h"
#include "net/JsonValue.h"
#include "paycenter/GetMerchantRequest.h"
#include "paycenter/GetMerchantResponse.h"
#include "paycenter/LaunchCashAppRequest.h"
#include "paycenter/LaunchCashAppResponse.h"
#include "paycenter/LaunchCreditCardRequest.h"
#include "paycenter/LaunchCreditCardResponse.h"
#include "paycenter/LaunchPaypalRequest.h"
#include "paycenter/LaunchPaypalResponse.h"
#include "paycenter/PayCenterTestSupport.h"
#include "paycenter/QueryOrderRequest.h"
#include "paycenter/QueryOrderResponse.h"

namespace NetWorkPayC {
namespace {

using paycentertest::LogCapture;
using paycentertest::SandboxHost;

class PayCenterSandboxTest : public paycentertest::PayCenterWorld {
  protected:
    // Builds a launch without sending it, so a test can add or overwrite parameters first. Without
    // an appOrderId each call generates an id for kUserId; repeating a launch therefore means
    // sending the same object again.
    template <class Request>
    std::shared_ptr<Request> Launch(double amount, const std::string& appOrderId = {}) {
        auto request = std::make_shared<Request>(nullptr);
        request->AddParam("app_order_id", appOrderId.empty()
                                              ? NetWork::HelperFuncs::GenerateOrderId(paycentertest::kUserId)
                                              : appOrderId);
        request->AddParam("amount", amount);
        request->AddParam("callback_url", "http://");
        request->AddParam("currency", "USD");
        return request;
    }
    // Exchanges the request and decodes the answer as the given type. A missing or undecodable
    // answer records a failure without ending the test, and a default Answer is returned.
    template <class Answer>
    Answer Send(const std::shared_ptr<PayCenterRequest>& request) {
        std::optional<std::string> text = Exchange(request);
        EXPECT_TRUE(text) << request->api;
        std::optional<Answer> answer = PayCenterResponse::ToObject<Answer>(text.value_or("{}"));
        EXPECT_TRUE(answer) << text.value_or("");
        return answer.value_or(Answer{});
    }
    // Queries go out as GET, and pay_status is sent only when the caller gives one.
    QueryOrderResponse Query(const std::string& orderNo, std::optional<int> payStatus = std::nullopt) {
        auto request = std::make_shared<QueryOrderRequest>(orderNo, nullptr);
        if (payStatus) request->AddParam("pay_status", *payStatus);
        request->isGet = true;
        return Send<QueryOrderResponse>(request);
    }
    // What a tap on a page link does: the address behind the link with the given id.
    std::string LinkOf(const std::string& pageUrl, const std::string& id) {
        std::optional<std::string> body;
        engine::HttpClientRequest get;
        get.url = pageUrl;
        client.Send(get, [&](const engine::HttpClientResponse& response) { body = response.body; });
        StepUntil([&] { return body.has_value(); });
        std::smatch match;
        // The match refers into this string, so it has to be a named variable that outlives the
        // search.
        std::string html = body.value_or("");
        // The pattern wants href right after id with one space between, so the page must keep that
        // attribute order. No match, or no body, gives an empty string.
        if (!std::regex_search(html, match, std::regex("id=\"" + id + "\" href=\"([^\"]+)\""))) return {};
        // The address is escaped inside the HTML; its "&amp;" must become "&" again or the query
        // parameters would be misread.
        return std::regex_replace(match[1].str(), std::regex("&amp;"), "&");
    }
    // Overwrites values in place. A key that is not already among the parameters is not added, so
    // a mistyped key changes nothing.
    static void SetParam(PayCenterRequest& request, const std::string& key, ParamValue value) {
        for (auto& param : request.Params)
            if (param.first == key) param.second = value;
    }
    static std::string ParamText(const PayCenterRequest& request, const std::string& key) {
        for (const auto& param : request.Params)
            if (param.first == key) return param.second.Text().value_or("");
        return {};
    }
    // -1 means the answer carried no error object, which keeps it apart from the four-digit codes
    // the tests expect.
    static std::int32_t ErrorCode(const PayCenterResponse& answer) {
        return answer.error ? answer.error->error_code : -1;
    }
};

TEST_F(PayCenterSandboxTest, PaypalPagePayOrCancelDecidesWhatTheQueryReports) {
    SandboxHost host;
    ASSERT_TRUE(host.started());
    StartManager(host.baseUrl());
    // Both rounds use the same host, but each launches an order of its own, so the payment of the
    // first cannot affect the second.
    for (auto [button, state] :
         {std::pair{"pay", QueryOrderState::PaySuccess}, {"cancel", QueryOrderState::PayCancel}}) {
        SCOPED_TRACE(button);
        LogCapture log;
        LaunchPaypalResponse launch = Send<LaunchPaypalResponse>(Launch<LaunchPaypalRequest>(10.5));
        ASSERT_FALSE(launch.IsFailed()) << launch.ErrorString();
        ASSERT_TRUE(launch.data);
        EXPECT_EQ(launch.data->step, "webview");
        ASSERT_FALSE(launch.data->monitor.sub_string.empty());
        // Nobody has opened the page yet, so the order must still be open.
        EXPECT_EQ(Query(launch.data->order_no).data->status, static_cast<int>(QueryOrderState::Paying));

        engine::HttpWebView view(client);
        view.Load(launch.data->url);
        ASSERT_TRUE(StepUntil([&] { return !view.IsLoading(); }));
        const std::string link = LinkOf(view.Url(), button);
        ASSERT_FALSE(link.empty());
        view.Load(link);
        ASSERT_TRUE(StepUntil([&] { return !view.IsLoading(); }));
        // Whichever button was followed, the address finally reached must contain at least one of
        // the launch's marks.
        const auto& marks = launch.data->monitor.sub_string;
        EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const std::string& m) {
            return view.Url().find(m) != std::string::npos;
        })) << view.Url();

        // The query passes pay_status 1 in both rounds, yet the cancelled order must still report
        // PayCancel: the page decides the state, not this parameter.
        QueryOrderResponse query = Query(launch.data->order_no, 1);
        ASSERT_FALSE(query.IsFailed()) << query.ErrorString();
        EXPECT_EQ(query.data->status, static_cast<int>(state));
        EXPECT_EQ(query.data->amount, "10.5");
        EXPECT_EQ(query.data->app_order_id, launch.data->app_order_id);
        // "token=" is six characters long, hence the + 6. Searching the log for only the first 12
        // characters also catches a line that cuts the token short.
        const std::string token = launch.data->url.substr(launch.data->url.find("token=") + 6);
        ASSERT_GE(token.size(), 16u);
        EXPECT_FALSE(log.AnyContains(token.substr(0, 12))) << "the page token stays out of the log";
        // Without this check, an empty log would pass the one above.
        EXPECT_TRUE(log.AnyContains("[PayC ")) << "the exchange was logged";
    }
}

TEST_F(PayCenterSandboxTest, RetriedLaunchGetsItsFirstAnswerAndMakesNoSecondOrder) {
    SandboxHost host;
    ASSERT_TRUE(host.started());
    StartManager(host.baseUrl());
    auto request = Launch<LaunchCashAppRequest>(4.99);
    std::optional<std::string> first = Exchange(request);
    world->RunFor(2.0f);  // the resend carries a new timestamp and signature
    std::optional<std::string> again = Exchange(request);

    ASSERT_TRUE(first && again);
    // Equal text means the order number is the same too, so the second answer repeats the first
    // instead of describing a new order.
    EXPECT_EQ(*again, *first);
    EXPECT_EQ(host.Count("SELECT COUNT(*) FROM paycenter_orders"), 1);
    LaunchCashAppResponse answer = *PayCenterResponse::ToObject<LaunchCashAppResponse>(*first);
    EXPECT_FALSE(answer.IsFailed());
    EXPECT_EQ(answer.data->step, "webview");
}

TEST_F(PayCenterSandboxTest, ForgedStaleOrReusedRequestsAreRefused) {
    SandboxHost host;
    ASSERT_TRUE(host.started());
    StartManager(host.baseUrl());
    // This launch must succeed, because two of the cases below reuse its nonce or its
    // app_order_id.
    auto original = Launch<LaunchPaypalRequest>(10);
    ASSERT_FALSE(Send<LaunchPaypalResponse>(original).IsFailed());

    // tamper runs after the request is built and before it is sent. It may change the request
    // itself or the fixture's secret and clock.
    struct Case {
        const char* name;
        std::function<void(PayCenterRequest&)> tamper;
        std::int32_t code;
    };
    const std::string nonce = ParamText(*original, "nonce");
    const std::vector<Case> cases = {
        {"reused nonce, other amount", [&](PayCenterRequest& r) { SetParam(r, "nonce", nonce); }, 1004},
        {"wrong secret", [&](PayCenterRequest&) { config.payCenterAppSecret = "fedcba9876543210"; }, 1002},
        {"wrong app key", [&](PayCenterRequest& r) { SetParam(r, "app_key", "other-app"); }, 1001},
        {"stale timestamp", [&](PayCenterRequest&) { SetServerTime(std::time(nullptr) - 3600.0); }, 1003},
        {"unknown parameter", [&](PayCenterRequest& r) { r.AddParam("discount", 50); }, 1005},
        {"amount with three decimals", [&](PayCenterRequest& r) { SetParam(r, "amount", 1.005); }, 1005},
        {"same app order id",
         [&](PayCenterRequest& r) { SetParam(r, "app_order_id", ParamText(*original, "app_order_id")); },
         1007},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The amount is 20 where the original had 10, so a case that reuses the nonce or order id
        // is not a plain retry, which would get the first answer back.
        auto request = Launch<LaunchPaypalRequest>(20);
        c.tamper(*request);
        LaunchPaypalResponse answer = Send<LaunchPaypalResponse>(request);
        EXPECT_TRUE(answer.IsFailed());
        EXPECT_EQ(ErrorCode(answer), c.code) << answer.ErrorString();
        // Two cases change fixture state instead of the request. Unless the secret and clock are
        // put back, the cases after them would be refused for the wrong reason.
        config.payCenterAppSecret = paycentertest::kSecret;
        SetServerTime(static_cast<double>(std::time(nullptr)));
    }
    // The one row belongs to the original launch; none of the refused requests left an order
    // behind.
    EXPECT_EQ(host.Count("SELECT COUNT(*) FROM paycenter_orders"), 1);
}

TEST_F(PayCenterSandboxTest, CardLaunchSendsHelperScriptsAndNeverLogsCardData) {
    SandboxHost host;
    ASSERT_TRUE(host.started());
    StartManager(host.baseUrl());
    LogCapture log;
    // Of the card fields only the number varies, so the two launches below differ in the digit
    // under test.
    auto card = [&](const std::string& number) {
        auto request = Launch<LaunchCreditCardRequest>(25);
        for (auto [key, value] :
             std::vector<std::pair<std::string, std::string>>{{"country", "US"},
                                                              {"card_number", number},
                                                              {"cvc", "737"},
                                                              {"year", "2099"},
                                                              {"month", "12"},
                                                              {"first_name", "Ada"},
                                                              {"last_name", "Lovelace"},
                                                              {"email", "ada@example.com"},
                                                              {"white_list", ""}})
            request->AddParam(key, value);
        return request;
    };
    // The last digit breaks the Luhn check: the digit sum is 31 here and 30, a multiple of ten,
    // for the number accepted next.
    LaunchCreditCardResponse declined = Send<LaunchCreditCardResponse>(card("4111111111111112"));
    EXPECT_EQ(ErrorCode(declined), 1005);
    LaunchCreditCardResponse launch = Send<LaunchCreditCardResponse>(card("4111111111111111"));
    ASSERT_FALSE(launch.IsFailed()) << launch.ErrorString();

    std::optional<std::vector<NetWork::JavaScript>> scripts = launch.data->HelperToJavaScript();
    ASSERT_TRUE(scripts);
    ASSERT_EQ(scripts->size(), 1u);
    // A script is tied to a page by a substring of its address, so it must occur in the address
    // this launch returned.
    EXPECT_NE(launch.data->url.find((*scripts)[0].sub_string), std::string::npos);
    std::optional<std::string> script = NetWork::HelperFuncs::Base64StringToString((*scripts)[0].script);
    ASSERT_TRUE(script);
    EXPECT_NE(script->find("function all()"), std::string::npos);
    // The declined card created no order, so only the accepted launch is counted.
    EXPECT_EQ(host.Count("SELECT COUNT(*) FROM paycenter_orders"), 1);
    // The CVC is checked with its name: three digits alone turn up by chance in logged hex.
    for (const char* secret : {"4111111111111111", "4111111111111112", "cvc=737", "\"cvc\":\"737\"",
                               "\"cvc\":737", paycentertest::kSecret})
        EXPECT_FALSE(log.AnyContains(secret)) << secret;
}

TEST_F(PayCenterSandboxTest, CompleteStepIsPaidAtOnceAndOrdersStayWithTheirOwner) {
    // The options are handed over when the host is constructed, so the step has to be set before
    // that.
    Sandbox::PayCenterSandbox::Options options = SandboxHost::Defaults();
    options.launchStep = Sandbox::PayCenterSandbox::LaunchStep::Complete;
    SandboxHost host(options);
    ASSERT_TRUE(host.started());
    StartManager(host.baseUrl());
    LaunchPaypalResponse launch = Send<LaunchPaypalResponse>(Launch<LaunchPaypalRequest>(1));
    ASSERT_FALSE(launch.IsFailed());
    EXPECT_EQ(launch.data->step, "complete");
    // No page was opened and no button followed, yet the order already counts as paid.
    EXPECT_EQ(Query(launch.data->order_no).data->status, static_cast<int>(QueryOrderState::PaySuccess));

    // From here on requests come from another user, while the order belongs to kUserId. The
    // provider stays in place until TearDown, so the JSON launch and its query below both run as
    // this second user and still match.
    NetWork::HelperFuncs::SetUserIdProvider([] { return paycentertest::kUserId + 1; });
    QueryOrderResponse stranger = Query(launch.data->order_no);
    EXPECT_TRUE(stranger.IsFailed());
    EXPECT_EQ(ErrorCode(stranger), 1006);
    EXPECT_FALSE(stranger.data);

    // A JSON body signs the amount's 15-digit text (0.3) while carrying the double itself.
    auto json = Launch<LaunchCashAppRequest>(0.1 + 0.2);
    json->useRawData = true;
    LaunchCashAppResponse cashApp = Send<LaunchCashAppResponse>(json);
    ASSERT_FALSE(cashApp.IsFailed()) << cashApp.ErrorString();
    // 0.1 + 0.2 is held as roughly 0.30000000000000004; at 15 significant digits that becomes 0.3,
    // the amount the order must keep.
    EXPECT_EQ(Query(cashApp.data->order_no).data->amount, "0.3");

    GetMerchantResponse merchant =
        Send<GetMerchantResponse>(std::make_shared<GetMerchantRequest>("vip", nullptr));
    ASSERT_FALSE(merchant.IsFailed()) << merchant.ErrorString();
    EXPECT_EQ(merchant.data->group, "vip");
}

}  // namespace
}  // namespace NetWorkPayC

namespace NetWorkPayC {
namespace {

// Adds nothing to the fixture; the separate suite name lets these tests be filtered on their own.
class PayCenterSandboxSwitches : public PayCenterSandboxTest {};

TEST_F(PayCenterSandboxSwitches, AnotherStepHasNoPageAndTheQueryStateCanBeForced) {
    Sandbox::PayCenterSandbox::Options options = SandboxHost::Defaults();
    // A plain word that names no known step parses to Other, which does not hold the word itself,
    // so otherStep supplies it below. Text such as "Web View!" yields no value.
    ASSERT_EQ(Sandbox::PayCenterSandbox::ParseLaunchStep("pending"),
              Sandbox::PayCenterSandbox::LaunchStep::Other);
    EXPECT_FALSE(Sandbox::PayCenterSandbox::ParseLaunchStep("Web View!"));
    options.launchStep = Sandbox::PayCenterSandbox::LaunchStep::Other;
    options.otherStep = "pending";
    options.queryStatus = 9;
    SandboxHost host(options);
    ASSERT_TRUE(host.started());
    StartManager(host.baseUrl());
    LaunchPaypalResponse launch = Send<LaunchPaypalResponse>(Launch<LaunchPaypalRequest>(5));
    ASSERT_FALSE(launch.IsFailed()) << launch.ErrorString();
    EXPECT_EQ(launch.data->step, "pending");
    EXPECT_EQ(launch.data->url, "");
    // Nothing cancelled this order, so the state can only come from the queryStatus of 9 set
    // above.
    EXPECT_EQ(Query(launch.data->order_no).data->status, static_cast<int>(QueryOrderState::PayCancel));
}

}  // namespace
}  // namespace NetWorkPayC
