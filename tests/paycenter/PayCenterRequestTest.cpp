/*
 * Checks how a payment request collects its parameters, signs them and writes them as form fields,
 * a JSON body or a query string. The three forms share the same parameters, and each call that
 * produces one also refreshes the timestamp and signature. Form and query carry texts, while JSON
 * keeps numbers and booleans as such. The signature is an MD5 over the sorted pairs and the
 * secret, so the tests fix the nonce and the server time to compare it with known values. The
 * transport object is only filled and read back, never sent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/HttpClientRequest.h"
#include "net/JsonValue.h"
#include "paycenter/LaunchPaypalRequest.h"
#include "paycenter/PayCenterTestSupport.h"
#include "paycenter/QueryOrderRequest.h"

namespace NetWorkPayC {
namespace {

using paycentertest::kSecret;
using paycentertest::LogCapture;

class PayCenterRequestTest : public paycentertest::PayCenterWorld {
  protected:
    // A request whose random and clock-given values are pinned, for comparing with fixtures.
    std::shared_ptr<LaunchPaypalRequest> Pinned() {
        // The constructor puts the nonce first, so index 0 replaces the random value. The
        // timestamp is read when the request is encoded, so setting the server time after
        // construction is early enough; frames run in between would move it on.
        auto request = std::make_shared<LaunchPaypalRequest>(nullptr);
        request->Params[0].second = "abcdefghij012345";
        SetServerTime(1700000000);
        return request;
    }
    // Copies the form fields in their order, so a test can also check which one comes last.
    static std::vector<std::pair<std::string, std::string>> Fields(const engine::HttpClientRequest& request) {
        std::vector<std::pair<std::string, std::string>> fields;
        for (const auto& field : request.form.Fields()) fields.emplace_back(field.name, field.value);
        return fields;
    }
    // Gives the first field with this name. The marker text keeps a missing field apart from one
    // that is present but empty.
    static std::string FieldValue(const engine::HttpClientRequest& request, const std::string& name) {
        for (const auto& field : request.form.Fields())
            if (field.name == name) return field.value;
        return "<absent>";
    }
};

TEST_F(PayCenterRequestTest, FreshRequestCarriesIdentityInOrderAndNoncesNeverRepeatAcrossRuns) {
    engine::Random::InitState(7);
    auto first = std::make_shared<LaunchPaypalRequest>(nullptr);
    engine::Random::InitState(7);  // a new process starts the engine generator from the same state
    auto second = std::make_shared<LaunchPaypalRequest>(nullptr);

    ASSERT_EQ(first->Params.size(), 3u);
    EXPECT_EQ(first->Params[0].first, "nonce");
    EXPECT_EQ(first->Params[1].first, "app_key");
    EXPECT_EQ(first->Params[2].first, "app_user_id");
    const std::string nonce = *first->Params[0].second.Text();
    EXPECT_EQ(nonce.size(), 16u);
    // The nonce may use only characters from nonceChars, whatever source it is drawn from.
    EXPECT_TRUE(std::all_of(nonce.begin(), nonce.end(), [](char c) {
        return PayCenterRequest::nonceChars.find(c) != std::string_view::npos;
    }));
    // With the engine generator in the same state both times, a nonce drawn from it would repeat
    // here, so it has to come from another source.
    EXPECT_NE(*second->Params[0].second.Text(), nonce);
    EXPECT_EQ(*first->Params[1].second.Text(), paycentertest::kAppKey);
    // The user id is kept as an integer, so it stays a number in the JSON body and becomes text
    // only in forms and queries.
    EXPECT_TRUE(first->Params[2].second.Json()->IsInteger());

    EXPECT_EQ(first->api, "payments/paypal");
    EXPECT_EQ(first->repeat, 5);
    EXPECT_FLOAT_EQ(first->repeatSpace, 1.0f);
    EXPECT_EQ(first->timeout, 30);
    first->waitName("DepositInfoUI");
    EXPECT_EQ(first->waitName(), "PayC_DepositInfoUI");

    // A query has its own timing, a 60 s timeout and 2 s between sends instead of 30 and 1, and
    // appends its order number after the three identity parameters.
    QueryOrderRequest query("PC1", nullptr);
    EXPECT_EQ(query.timeout, 60);
    EXPECT_FLOAT_EQ(query.repeatSpace, 2.0f);
    EXPECT_EQ(query.Params.back().first, "order_no");
}

// Expected signatures made on the command line, e.g. for the first row:
//   b() { printf '%s' "$1" | base64 -w0; }
//   printf '%s' "$(b amount)$(b 10.5)&$(b app_key)$(b dv-test-key)&$(b app_user_id)$(b 12345)&$(b nonce)$(b
//   abcdefghij012345)&$(b timestamp)$(b 1700000000)&0123456789abcdef" | md5sum
// (the other rows add or drop pairs in sorted key order: flag True, order_no A&B=C+D).
TEST_F(PayCenterRequestTest, SignatureMatchesIndependentlyComputedValues) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, ParamValue>> extra;
        const char* md5;
    };
    const std::vector<Case> cases = {
        {"identity only", {}, "a818fabafc274a7ca3593cc01023b031"},
        {"double amount", {{"amount", 10.5}}, "4e93dcc423eca7a66d3c9d10811d4ed8"},
        {"boolean and reserved characters",
         {{"order_no", "A&B=C+D"}, {"flag", true}},
         "d05796deb00a47bb9acfd22ca566a820"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Pinned();
        // The order of adding must not matter: the last row adds order_no before flag, yet the
        // pairs are sorted by key before signing. The boolean is signed as the text True.
        for (const auto& [key, value] : c.extra) request->AddParam(key, value);
        engine::HttpClientRequest transport;
        // Filling the transport also computes the signature, so it has to happen before
        // request->signature is read.
        request->SetTransportFields(transport);
        EXPECT_EQ(request->signature, c.md5);
        EXPECT_EQ(FieldValue(transport, "signature"), c.md5);
        // The base string ends with the secret in plain form, so it must not reach the log; the
        // capture around this test checks for that.
        const std::string base = request->SignatureBase();
        EXPECT_TRUE(base.ends_with(std::string("&") + kSecret));
    }
    // The amount's text is 10.5: its Base64 opens the sorted base string.
    auto request = Pinned();
    request->AddParam("amount", 10.5);
    // amount sorts before app_key because m comes before p. Key and value are encoded separately
    // and joined without a separator, which is why padding appears only after the value.
    EXPECT_TRUE(request->SignatureBase().starts_with("YW1vdW50MTAuNQ==&"));
    EXPECT_FALSE(log.AnyContains(kSecret));
    EXPECT_FALSE(log.AnyContains("&" + std::string(kSecret)));
}

TEST_F(PayCenterRequestTest, ValueTextsFollowTheGeneralNumberFormat) {
    // These texts are what gets signed, so a change of format would change signatures. 0.1 + 0.2
    // is 0.30000000000000004 as a double and has to be rounded to 0.3, and exponents have a sign
    // and at least two digits. The values 2^40 and 4000000000 do not fit a signed 32-bit integer
    // and must not be narrowed.
    const std::vector<std::pair<ParamValue, std::string>> cases = {
        {10.0, "10"},
        {9.99, "9.99"},
        {0.1 + 0.2, "0.3"},
        {1e20, "1E+20"},
        {1e-5, "1E-05"},
        {true, "True"},
        {false, "False"},
        {std::int64_t{1} << 40, "1099511627776"},
        {-3, "-3"},
        {7LL, "7"},
        {4000000000u, "4000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(*value.Text(), text);
    // An absent value has no text at all, which is different from an empty text.
    EXPECT_FALSE(ParamValue(std::nullopt).Text());
}

TEST_F(PayCenterRequestTest, EverySendRefreshesTimestampAndSignature) {
    auto request = std::make_shared<LaunchPaypalRequest>(nullptr);
    request->AddParam("amount", 10.5);
    engine::HttpClientRequest first;
    request->SetTransportFields(first);
    // One second of frames moves the server time on by one, so the same request object is encoded
    // twice, as happens when a send is repeated.
    world->RunFor(1.0f);
    engine::HttpClientRequest second;
    request->SetTransportFields(second);

    EXPECT_EQ(std::stoll(FieldValue(second, "timestamp")) - std::stoll(FieldValue(first, "timestamp")), 1);
    // The nonce and amount are unchanged between the two sends; the new timestamp alone has to
    // give a new signature.
    EXPECT_NE(FieldValue(first, "signature"), FieldValue(second, "signature"));
    // The second send has to overwrite the timestamp already in Params; a second entry would be
    // signed and sent as well.
    EXPECT_EQ(std::count_if(request->Params.begin(), request->Params.end(),
                            [](const auto& p) { return p.first == "timestamp"; }),
              1);
}

TEST_F(PayCenterRequestTest, JsonKeepsTypesWhileFormsCarryTexts) {
    auto request = Pinned();
    request->AddParam("amount", 10.5);
    request->AddParam("currency", "USD");
    request->AddParam("first", true);

    std::optional<NetWork::JsonValue> json = NetWork::JsonValue::Parse(request->GenPostJsonData());
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Find("amount")->kind(), NetWork::JsonValue::Kind::Number);
    EXPECT_DOUBLE_EQ(json->Find("amount")->AsNumber(), 10.5);
    EXPECT_TRUE(json->Find("app_user_id")->IsInteger());
    EXPECT_EQ(json->Find("app_user_id")->AsInteger(), paycentertest::kUserId);
    EXPECT_TRUE(json->Find("timestamp")->IsInteger());
    EXPECT_TRUE(json->Find("first")->IsBool());
    // The signature comes last in the JSON body, as it does in the form below.
    EXPECT_EQ(json->KeyAt(json->Size() - 1), "signature");
    EXPECT_EQ(json->Find("signature")->AsString(), request->signature);

    engine::HttpClientRequest form;
    request->SetTransportFields(form);
    // The same parameters as texts: true becomes "True" with a capital, and the integer id becomes
    // its digits.
    EXPECT_EQ(FieldValue(form, "amount"), "10.5");
    EXPECT_EQ(FieldValue(form, "app_user_id"), "12345");
    EXPECT_EQ(FieldValue(form, "first"), "True");
    EXPECT_EQ(Fields(form).back().first, "signature");
}

TEST_F(PayCenterRequestTest, QueryStringStartsWithSignatureAndEncodesValues) {
    auto request = Pinned();
    request->AddParam("order_no", "A&B=C+D");
    // GenGetParams also computes the signature, so it has to run before the expected text is put
    // together.
    const std::string query = request->GenGetParams();
    // In the query string the signature comes first, and the rest are sorted by key: app_key
    // stands before nonce although nonce was added first. The &, = and + inside the order number
    // are percent-encoded, or a reader would take them for separators and a space.
    const std::string expected = "signature=" + request->signature +
                                 "&app_key=dv-test-key&app_user_id=12345&nonce=abcdefghij012345"
                                 "&order_no=A%26B%3DC%2BD&timestamp=1700000000";
    EXPECT_EQ(query, expected);
}

TEST_F(PayCenterRequestTest, UnencodableParametersAreSkippedButTheRequestIsStillSigned) {
    LogCapture log;
    auto request = Pinned();
    // An empty key and an absent value are the two cases that cannot be encoded; both are left out
    // and the request goes on.
    request->AddParam("", "orphan");
    request->AddParam("card_number", std::nullopt);
    engine::HttpClientRequest form;
    request->SetTransportFields(form);
    std::optional<NetWork::JsonValue> json = NetWork::JsonValue::Parse(request->GenPostJsonData());

    EXPECT_EQ(FieldValue(form, "card_number"), "<absent>");
    EXPECT_EQ(FieldValue(form, ""), "<absent>");
    EXPECT_EQ(json->Find("card_number"), nullptr);
    EXPECT_EQ(request->signature.size(), 32u);
    // Two bad parameters are reported in each of the two encodings, form and JSON, which makes 2 *
    // 2 = 4 errors.
    EXPECT_EQ(log.With(engine::LogLevel::Error, "[PayC payments/paypal]").size(), 4u);
}

}  // namespace
}  // namespace NetWorkPayC
