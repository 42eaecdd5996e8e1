/*
 * Checks the payment and KYC messages without sending any of them. Requests are constructed and
 * inspected for path, parameters and sending options, while answers are parsed from literal JSON
 * and read through their members and derived properties. One test builds a world, because creating
 * the transport is what fills the table that maps paths to answer classes. The server clock is
 * pinned before the risk checks, since those compare an end time with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/ApiTestSupport.h"
#include "net/ChargeChannelPayCRequest.h"
#include "net/ChargeChannelPayCResponse.h"
#include "net/ChargeChannelRequest.h"
#include "net/ChargeChannelResponse.h"
#include "net/ChargeCreateCreditRequest.h"
#include "net/ChargeCreateCreditResponse.h"
#include "net/ChargeCreateRequest.h"
#include "net/ChargeCreateResponse.h"
#include "net/ChargeFormCommitRequest.h"
#include "net/ChargeFormCommitResponse.h"
#include "net/ChargeMallRequest.h"
#include "net/ChargeMallResponse.h"
#include "net/ChargeRecommendChannelRequest.h"
#include "net/ChargeWebviewCommitRequest.h"
#include "net/ChargeWebviewCommitResponse.h"
#include "net/CraeteOrderPayCRequest.h"
#include "net/CraeteOrderPayCResponse.h"
#include "net/HelperFuncs.h"
#include "net/KYCCompleteRequest.h"
#include "net/KYCOptionalGetRewardRequest.h"
#include "net/KYCOptionalInfoRequest.h"
#include "net/KYCOptionalInfoResponse.h"
#include "net/KYCStatusRequest.h"
#include "net/KYCTokenRequest.h"
#include "net/QueryOrderPayCRequest.h"
#include "net/QueryOrderPayCResponse.h"
#include "net/ResponseParser.h"

namespace NetWork {
namespace {

using Callback = HttpRequest::delegate_OnResult;

// "key" for a text, "key#" for an integer.
std::vector<std::string> ParamShape(const HttpRequest& request) {
    std::vector<std::string> shape;
    // Walks the parameters in the order they were added, so comparing shapes also checks their
    // order. ChargeCreateRequest, for example, gives "name" and then "charge_id#".
    for (const auto& [key, value] : request.Params)
        shape.push_back(std::holds_alternative<std::int32_t>(value) ? key + "#" : key);
    return shape;
}

TEST(ChargeMessages, EachRequestNamesItsPathParametersAndOptions) {
    struct Case {
        // A factory rather than an object, so each request is constructed inside the checking
        // loop.
        std::function<std::shared_ptr<HttpRequest>()> make;
        const char* api;
        std::vector<std::string> params;
        int timeout, repeat;
        float repeatSpace;
        bool callOnce;
    };
    // Each row gives path, parameter shape, timeout, repeat, gap between sends and the report-once
    // flag. An empty method leaves the charge creation path with its trailing slash. Rows with a
    // repeat above 1 need care: the webview commit and the order query report one failure after
    // all sends, while kyc/reward leaves the flag off and can report each of its three.
    const Case cases[] = {
        {[] { return std::make_shared<ChargeChannelRequest>(Callback{}); },
         "charge/channel",
         {},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<ChargeMallRequest>(Callback{}); }, "charge/mall", {}, 15, 1, 1, false},
        {[] { return std::make_shared<ChargeCreateRequest>("", "paypal", 12, Callback{}); },
         "charge/create/",
         {"name", "charge_id#"},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<ChargeCreateRequest>("cash", "cash_app", 2, Callback{}); },
         "charge/create/cash",
         {"name", "charge_id#"},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<ChargeWebviewCommitRequest>("O-1", "", "", Callback{}); },
         "charge/webview/commit",
         {"order_id"},
         150,
         5,
         0,
         true},
        {[] {
             // With both optional texts given they follow order_id; the row above passes them
             // empty and they are left out altogether.
             return std::make_shared<ChargeWebviewCommitRequest>("O-1", "http://x/end", "a=1", Callback{});
         },
         "charge/webview/commit",
         {"order_id", "end_url", "url_params"},
         150,
         5,
         0,
         true},
        {[] { return std::make_shared<ChargeCreateCreditRequest>(Callback{}); },
         "charge/create/credit_card",
         {},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<ChargeRecommendChannelRequest>(Callback{}); },
         "charge/recommend/channel",
         {},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<ChargeFormCommitRequest>(Callback{}); },
         "charge/form/commit",
         {},
         150,
         1,
         1,
         false},
        {[] { return std::make_shared<ChargeChannelPayCRequest>(Callback{}); },
         "payment/user/channel",
         {},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<CraeteOrderPayCRequest>("paypal", 3, 1, Callback{}); },
         "payment/order",
         {"name", "charge_id#", "use_channel_recommend#", "session_id"},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<QueryOrderPayCRequest>("A-1", Callback{}); },
         "payment/query",
         {"app_order_id"},
         60,
         3,
         0,
         true},
        {[] { return std::make_shared<KYCTokenRequest>("L1", Callback{}); },
         "kyc/token",
         {"kyc_level"},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<KYCCompleteRequest>("L1", 2, Callback{}); },
         "kyc/submit",
         {"kyc_level", "kyc_type#"},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<KYCOptionalInfoRequest>("L1", Callback{}); },
         "kyc/info",
         {"kyc_level"},
         15,
         1,
         1,
         false},
        {[] { return std::make_shared<KYCOptionalGetRewardRequest>("L1", Callback{}); },
         "kyc/reward",
         {"kyc_level"},
         15,
         3,
         1,
         false},
        {[] { return std::make_shared<KYCStatusRequest>("L1", Callback{}); },
         "kyc/status",
         {"kyc_level"},
         15,
         1,
         1,
         false},
    };
    for (const Case& c : cases) {
        auto request = c.make();
        EXPECT_EQ(request->api, c.api);
        EXPECT_EQ(ParamShape(*request), c.params) << c.api;
        EXPECT_EQ(request->timeout, c.timeout) << c.api;
        EXPECT_EQ(request->repeat, c.repeat) << c.api;
        EXPECT_FLOAT_EQ(request->repeatSpace, c.repeatSpace) << c.api;
        EXPECT_EQ(request->CallOnceWhenError, c.callOnce) << c.api;
        // The three flags are joined in one check, so a failure here does not tell which of them
        // was set.
        EXPECT_FALSE(request->isGet || request->useRawData || request->isEncrypt) << "a signed form POST";
    }
    // The shapes above compare keys and types but not values. Here the empty first argument
    // belongs to the path and the second becomes the "name" parameter.
    ChargeCreateRequest create("", "paypal", 12, Callback{});
    EXPECT_EQ(std::get<std::string>(create.Params[0].second), "paypal");
    EXPECT_EQ(std::get<std::int32_t>(create.Params[1].second), 12);
    // Both requests get the same arguments, so a difference between their session ids can only
    // come from the generator.
    CraeteOrderPayCRequest a("paypal", 3, 0, Callback{}), b("paypal", 3, 0, Callback{});
    const std::string session = std::get<std::string>(a.Params[3].second);
    EXPECT_EQ(session.size(), 32u);
    // Finding no character outside the table means that all 32 belong to it.
    EXPECT_EQ(session.find_first_not_of(HelperFuncs::DistinctIdTable), std::string::npos);
    EXPECT_NE(session, std::get<std::string>(b.Params[3].second)) << "a fresh session id per request";
}

TEST(ChargeMessages, TheTransportFillsTheParserOfEveryPathBeforeTheFirstRequest) {
    // Building the world creates the transport component, which registers the parsers. Nothing is
    // posted, so the address is not contacted.
    apitest::ApiTestWorld world(apitest::Config("http://127.0.0.1:9"));
    for (const char* api : {"charge/channel", "charge/mall", "charge/create/", "charge/webview/commit",
                            "charge/create/credit_card", "charge/recommend/channel", "charge/form/commit",
                            "payment/user/channel", "payment/order", "payment/query", "kyc/token",
                            "kyc/submit", "kyc/info", "kyc/reward", "kyc/status"})
        EXPECT_TRUE(ResponseParser::IsRegistered(api)) << api;

    // This gives charge/create/paypal, which is not among the paths listed above and so depends on
    // the fallback for charge creation.
    ChargeCreateRequest other("paypal", "paypal", 1, Callback{});
    // This gives charge/create/credit_card, which shares the prefix but has its own entry; the
    // exact path has to win over the fallback.
    ChargeCreateRequest card("credit_card", "credit_card", 1, Callback{});
    // The same text goes to all three paths, so the class of the answer can depend on nothing but
    // the path.
    const char* created = R"({"code":0,"data":{"step":"webview"}})";
    EXPECT_TRUE(
        std::dynamic_pointer_cast<ChargeCreateResponse>(ResponseParser::ToObjectEx(other.api, created)))
        << "a method outside the table still parses as a charge creation";
    EXPECT_TRUE(
        std::dynamic_pointer_cast<ChargeCreateCreditResponse>(ResponseParser::ToObjectEx(card.api, created)))
        << "the card path keeps its own answer";
    EXPECT_TRUE(std::dynamic_pointer_cast<ChargeFormCommitResponse>(
        ResponseParser::ToObjectEx("charge/form/commit", created)));
}

TEST(ChargeMessages, AnswersReadTheirExactMemberNames) {
    auto commit = Response::ToObject<ChargeWebviewCommitResponse>(
        R"({"code":0,"time":1700000000,"message":"ok","popup_notice":{"id":4,"title":"t"},"notification":[{"name":"n"}],)"
        R"("data":{"step":"complete","charge_id":3,"status":3,"order_id":"paypal_3_1","balance":{"money":1.5,"chips":7,)"
        R"("bonus":0.25},"user_id":9000000000,"id":11,"error":"","error_handle":0,"charge_activity_id":null,)"
        R"("charge_amount":{"money":20},"channel":"paypal","net_amount":"19.40","adjust":{"amount":0.6,"is_push":1}}})");
    // A parsing failure would show up as a local code with its reason in the error, so this stops
    // the test before members are read.
    ASSERT_EQ(commit->code, 0) << commit->error;
    EXPECT_EQ(commit->TimeSpan(), 1700000000);
    EXPECT_TRUE(commit->HasPopupNotice());
    EXPECT_EQ(commit->popup_notice->id, 4);
    ASSERT_EQ(commit->notification.size(), 1u);
    // The nested objects may be absent, so they are checked before the lines below reach through
    // them.
    ASSERT_TRUE(commit->data && commit->data->balance && commit->data->adjust);
    EXPECT_EQ(commit->data->status, 3);
    // The value is above the 32-bit range, which ends at 4294967295 even unsigned, so the member
    // has to be 64 bits wide.
    EXPECT_EQ(commit->data->user_id, 9000000000);
    // Cash adds money and bonus: 1.5 + 0.25 = 1.75. The chips are not part of it and are read
    // through Diamond.
    EXPECT_DOUBLE_EQ(commit->data->balance->Cash(), 1.75);
    EXPECT_EQ(commit->data->balance->Diamond(), 7);
    // A JSON null leaves the member unset instead of turning it into zero.
    EXPECT_FALSE(commit->data->charge_activity_id);
    // The amount stays text, which keeps its trailing zero.
    EXPECT_EQ(commit->data->net_amount, "19.40");
    EXPECT_EQ(commit->data->adjust->is_push, 1);

    auto mall = Response::ToObject<ChargeMallResponse>(
        R"({"code":0,"data":{"list":[{"id":3,"amount":20,"posision":20000,"extra_items":{"2":20000}}],)"
        R"("config":{"diamond":"coins"},"season_card_list":[]}})");
    ASSERT_TRUE(mall->data && mall->data->config);
    ASSERT_EQ(mall->data->list.size(), 1u);
    // Members are matched by exact name, so this spelling must be the same in the JSON and in the
    // class.
    EXPECT_EQ(mall->data->list[0].posision, 20000);
    EXPECT_EQ(mall->data->config->diamond, "coins");

    auto query = Response::ToObject<QueryOrderPayCResponse>(
        R"({"code":0,"data":{"order_no":"N1","status":9,"source_name":"","error_msg":"declined","tips_msg":"",)"
        R"("recommend_charge":{"id":2},"kyc_info_optional":{"kyc_trigger_source":3,"need_certification":1}}})");
    ASSERT_TRUE(query->data && query->data->kyc_info_optional && query->data->recommend_charge);
    EXPECT_EQ(query->data->ChannelName(), "");
    // tips_msg is present but empty in the input, so the fallback goes by emptiness and not by
    // absence.
    EXPECT_EQ(query->data->TipsMsg(), "declined") << "falls back to the error text";
    EXPECT_EQ(query->data->kyc_info_optional->kyc_trigger_source, 3);
    EXPECT_EQ(query->data->recommend_charge->id, 2);

    auto info = Response::ToObject<KYCOptionalInfoResponse>(
        R"({"code":0,"data":{"kyc_level":"L2","reward_bonus":5,"is_artificial":true}})");
    EXPECT_TRUE(info->data->is_artificial);
    EXPECT_EQ(info->data->reward_bonus, 5);

    const std::string written = commit->ToJson();
    EXPECT_NE(written.find(R"("data":{"step":"complete")"), std::string::npos)
        << "ToJson writes the whole answer";
    // Reading the written text and writing it again must give identical characters, so no member
    // may be lost and the member order must be stable.
    EXPECT_EQ(Response::ToObject<ChargeWebviewCommitResponse>(written)->ToJson(), written);

    // An object stands where the list is expected. The whole answer turns into a local failure
    // code although the body said 0, and the error names the member's path.
    auto broken = Response::ToObject<ChargeMallResponse>(R"({"code":0,"data":{"list":{"id":1}}})");
    EXPECT_EQ(broken->code, HttpRespCode::SerializeFail);
    EXPECT_NE(broken->error.find("data.list"), std::string::npos) << broken->error;
}

TEST(ChargeMessages, RiskHoldsLastUntilTheirEndTime) {
    // The rows below lie just after, at and just before this moment.
    apitest::PinServerTime(1000);
    struct Case {
        const char* data;
        bool inRisk;
    };
    // The end time must be strictly later than the clock: 1001 is still held at 1000, while 1000
    // is already free. A missing end time means no hold, and so does another step, even with 5000.
    const Case cases[] = {
        {R"({"step":"risk_control","risk_charge_end_time":1001})", true},
        {R"({"step":"risk_control","risk_charge_end_time":1000})", false},
        {R"({"step":"risk_control","risk_charge_end_time":999})", false},
        {R"({"step":"risk_control"})", false},
        {R"({"step":"webview","risk_charge_end_time":5000})", false},
    };
    for (const Case& c : cases) {
        auto create =
            Response::ToObject<ChargeCreateResponse>(std::string(R"({"code":0,"data":)") + c.data + "}");
        EXPECT_EQ(create->data->IsInRisk(), c.inRisk) << c.data;
        // The order answer has its own data class, so the same rows run through it to keep both
        // rules in agreement.
        auto order =
            Response::ToObject<CraeteOrderPayCResponse>(std::string(R"({"code":0,"data":)") + c.data + "}");
        EXPECT_EQ(order->data->IsInRisk(), c.inRisk) << c.data;
    }
    // The end time of 5000 is well ahead of the clock, so without the exception flag this would be
    // a hold. The flag lifts the hold but leaves the step as it is.
    auto excepted = Response::ToObject<CraeteOrderPayCResponse>(
        R"({"code":0,"data":{"step":"risk_control","risk_charge_end_time":5000,"except_risk_control":true}})");
    EXPECT_TRUE(excepted->data->IsRiskStep());
    EXPECT_FALSE(excepted->data->IsInRisk());
    EXPECT_TRUE(
        Response::ToObject<CraeteOrderPayCResponse>(R"({"data":{"step":"risk_user"}})")->data->IsRiskUser());
}

TEST(ChargeMessages, CardStepPropertiesReadTheErrorAndTheChannel) {
    // Returns the data by value, so it stays usable after the temporary answer it was read from is
    // gone.
    auto step = [](const char* data) {
        return Response::ToObject<ChargeCreateCreditResponse>(std::string(R"({"code":0,"data":)") + data +
                                                              "}")
            ->data;
    };
    // Code 400 replaces the server's text with a fixed word, 402 passes the text through, and
    // without a code the text is ignored and the result is empty.
    EXPECT_EQ(step(R"({"error_code":400,"error":"card declined"})")->ErrorEx(), "Fail");
    EXPECT_EQ(step(R"({"error_code":402,"error":"card declined"})")->ErrorEx(), "card declined");
    EXPECT_EQ(step(R"({"error":"card declined"})")->ErrorEx(), "");
    EXPECT_FALSE(step(R"({"error":"x"})")->Failed());
    // Failure goes by the presence of error_code, not its value, so even 0 counts as failed.
    EXPECT_TRUE(step(R"({"error_code":0})")->Failed());
    EXPECT_TRUE(step(R"({"step":"wait_form","fields":[{"key":"cvv"}]})")->WaitForm());
    // The step name alone is not enough; at least one field must be there to fill in.
    EXPECT_FALSE(step(R"({"step":"wait_form","fields":[]})")->WaitForm());

    auto named = step(R"({"order_id":"paypal_12_345"})");
    // The name is everything before the last underscore: "paypal_12_345" is cut to "paypal_12",
    // not to "paypal".
    EXPECT_EQ(named->ChannelName(), "paypal_12");
    EXPECT_EQ(named->_channel, "paypal_12") << "remembered";
    // Changing the order id after the first read shows that the stored name is used and not worked
    // out again.
    named->order_id = "other_1";
    EXPECT_EQ(named->ChannelName(), "paypal_12");
    // The one underscore is at the very start, so nothing stands before it and the name is empty.
    auto leading = step(R"({"order_id":"_12345"})");
    EXPECT_EQ(leading->ChannelName(), "");
    EXPECT_EQ(leading->_channel, "") << "nothing stored";
    EXPECT_EQ(step(R"({})")->ChannelName(), "");
}

TEST(ChargeMessages, ChannelListsBecomeChannelsAndExtraParamsAreAddedOnce) {
    auto channels = Response::ToObject<ChargeChannelPayCResponse>(
        R"({"code":0,"data":{"channel_list":{"paypal":["USD"],"cash_app":[]}}})");
    auto list = channels->ToChargeChannels();
    ASSERT_EQ(list.size(), 2u);
    // The channels come back in name order, although the input lists paypal first.
    EXPECT_EQ(list[0].name, "cash_app");
    EXPECT_EQ(list[1].name, "paypal");
    // Only the name is taken over; the "USD" entry does not end up in the channel's method.
    EXPECT_TRUE(list[1].method.empty() && list[1].merchant_id.empty());
    EXPECT_TRUE(
        Response::ToObject<ChargeChannelPayCResponse>(R"({"code":0,"data":{}})")->ToChargeChannels().empty());
    // A default-constructed answer has no data at all, a step further than the missing list above,
    // and must still give an empty list.
    EXPECT_TRUE(ChargeChannelPayCResponse().ToChargeChannels().empty());

    // Keeps the preference store in memory, so reading device values for the parameters leaves no
    // file behind.
    engine::PreferenceStore::SetDefaultPath(":memory:");
    auto order =
        Response::ToObject<CraeteOrderPayCResponse>(R"({"code":0,"data":{"extra_params":{"campaign":"x"}}})");
    auto parsed = JsonValue::Parse(order->data->GetExtraParamJson());
    ASSERT_TRUE(parsed && parsed->IsObject());
    // The server's own key stays in front and the seven added ones follow in this fixed order,
    // which makes eight in total.
    const std::vector<std::string> keys = {"campaign",     "user_agent", "platform", "app_vesion",
                                           "device_model", "mobile_uid", "language", "client_ips"};
    ASSERT_EQ(parsed->Size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(parsed->KeyAt(i), keys[i]);
    EXPECT_EQ(parsed->Find("platform")->AsString(), "Android");
    EXPECT_TRUE(parsed->Find("mobile_uid")->IsInteger());
    // The first call stored the added keys in the answer, so a caller that needs the text again
    // has to keep the first result.
    EXPECT_EQ(order->data->GetExtraParamJson(), "") << "a second call adds keys that are there";
    // A single clash is enough: the server already sent "language", so the whole result is empty,
    // not merely that key skipped.
    auto sent = Response::ToObject<CraeteOrderPayCResponse>(
        R"({"code":0,"data":{"extra_params":{"language":"fr"}}})");
    EXPECT_EQ(sent->data->GetExtraParamJson(), "");
    // With no extra_params in the answer an object is created first, so the result is still a JSON
    // object and not the empty text of a clash.
    EXPECT_EQ(Response::ToObject<CraeteOrderPayCResponse>(R"({"code":0,"data":{}})")
                  ->data->GetExtraParamJson()
                  .front(),
              '{')
        << "absent: made empty first";
}

}  // namespace
}  // namespace NetWork
