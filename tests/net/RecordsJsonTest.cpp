/*
 * Checks how JSON text maps onto the records Commodity and DepositChargeData through JsonHelper,
 * and how JsonValue parses and prints by itself. Reading is lenient about how a number is spelled
 * but strict about shapes; a failure gives an empty result and a reason in the error string.
 * Writing is compact, with members in a fixed order, so the tests can compare whole texts. Round
 * trips then show that what was written can be read again.
 */
#include <gtest/gtest.h>

#include "net/Commodity.h"
#include "net/DepositChargeData.h"
#include "net/JsonHelper.h"

namespace NetWork {
namespace {

TEST(Commodity, ReadsTheWireNamesAndIgnoresUnknownMembers) {
    // The text keys of extra_items feed the getters checked below: "1" is read by RewardCash, "2"
    // by RewardDiamond and pack_id by PackId. The spelling posision is part of the wire format, so
    // a corrected name in the mapping would no longer pick up the value.
    const char* json = R"({"id":12,"type":"coin","amount":4.99,"extra_items":{"1":5,"2":1200,"pack_id":7.9},)"
                       R"("posision":1200,"first_buy":1,"productId":"pack.small","productType":"consumable",)"
                       R"("extra_recommend":1,"unknown":{"deep":[1,2]}})";
    std::string error;
    auto c = JsonHelper::ToObject<Commodity>(json, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->id, 12);
    EXPECT_EQ(c->type, "coin");
    EXPECT_DOUBLE_EQ(c->amount, 4.99);
    EXPECT_EQ(c->posision, 1200);
    EXPECT_EQ(c->productId, "pack.small");
    EXPECT_EQ(c->productType, "consumable");
    EXPECT_TRUE(c->IsFirstBuy());
    EXPECT_TRUE(c->UseChannelRecommend());
    EXPECT_DOUBLE_EQ(c->RewardCash(), 5);
    EXPECT_DOUBLE_EQ(c->RewardDiamond(), 1200);
    EXPECT_EQ(c->PackId(), 7) << "truncated toward zero";
}

TEST(Commodity, DerivedPropertiesOfAbsentValues) {
    // An explicit null for first_buy has to read the same as an absent one. Without extra_items
    // there is no map to look in, so each getter that draws on it must fall back to 0.
    auto bare = JsonHelper::ToObject<Commodity>(R"({"id":3,"first_buy":null})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->extra_items);
    EXPECT_EQ(bare->RewardCash(), 0);
    EXPECT_EQ(bare->RewardDiamond(), 0);
    EXPECT_EQ(bare->StartTime(), 0);
    EXPECT_EQ(bare->PackId(), 0);
    EXPECT_EQ(bare->CardNum(), 0);
    EXPECT_FALSE(bare->IsFirstBuy());
    EXPECT_FALSE(bare->UseChannelRecommend());

    // The -1 row tells the rule apart from a plain non-zero test, which would count it as a first
    // buy.
    const std::pair<const char*, bool> firstBuy[] = {{R"({})", false},
                                                     {R"({"first_buy":0})", false},
                                                     {R"({"first_buy":1})", true},
                                                     {R"({"first_buy":-1})", false}};
    for (auto [json, expected] : firstBuy)
        EXPECT_EQ(JsonHelper::ToObject<Commodity>(json)->IsFirstBuy(), expected) << json;

    auto extras =
        JsonHelper::ToObject<Commodity>(R"({"extra_items":{"card_number":-2.7,"start_time":1700000000.5}})");
    // -2.7 becomes -2 because the fraction is cut off; rounding down would give -3. StartTime
    // stays a double and keeps its half second.
    EXPECT_EQ(extras->CardNum(), -2);
    EXPECT_DOUBLE_EQ(extras->StartTime(), 1700000000.5);
    EXPECT_EQ(extras->RewardCash(), 0) << "the map is there, the key is not";
}

TEST(Commodity, WritesCompactJsonInFieldOrderAndReadsItBack) {
    Commodity c;
    c.id = 5;
    c.type = "coin";
    c.amount = 9.99;
    // The map holds doubles, so 500 is written as 500.0, while the integer posision is written as
    // 500. Unset members are not left out: first_buy appears as null and productType as an empty
    // string.
    c.extra_items = std::map<std::string, double>{{"2", 500}};
    c.posision = 500;
    c.productId = "p";
    EXPECT_EQ(
        JsonHelper::ToJson(c),
        R"({"id":5,"type":"coin","amount":9.99,"extra_items":{"2":500.0},"posision":500,"first_buy":null,)"
        R"("productId":"p","productType":"","extra_recommend":0})");
    auto back = JsonHelper::ToObject<Commodity>(JsonHelper::ToJson(c));
    ASSERT_TRUE(back);
    // Comparing the two texts covers each written member at once, including the null first_buy.
    EXPECT_EQ(JsonHelper::ToJson(*back), JsonHelper::ToJson(c));
}

TEST(DepositChargeData, RoundTripsUnderItsWireNames) {
    DepositChargeData d;
    d.name = "paypal";
    d.app_order_id = "2026-3-7-1772890000000-123456-23456";
    d.amount = 10.5;
    // The slashes, & and = of the URL have to appear unescaped in the JSON text expected below.
    d.call_back_url = "https://pay.example/return?x=1&y=2";
    d.currency = "USD";
    d.charge_id = 12;
    const std::string json = JsonHelper::ToJson(d);
    EXPECT_EQ(
        json,
        R"({"name":"paypal","method":"","merchant_id":"","app_order_id":"2026-3-7-1772890000000-123456-23456",)"
        R"("amount":10.5,"call_back_url":"https://pay.example/return?x=1&y=2","currency":"USD","charge_id":12})");
    auto back = JsonHelper::ToObject<DepositChargeData>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "paypal");
    EXPECT_EQ(back->app_order_id, d.app_order_id);
    EXPECT_DOUBLE_EQ(back->amount, 10.5);
    EXPECT_EQ(back->call_back_url, d.call_back_url);
    EXPECT_EQ(back->currency, "USD");
    EXPECT_EQ(back->charge_id, 12);
}

// Servers send numbers as text and reals for integers; anything that still does not fit is an
// error naming the member, never a silent zero.
TEST(JsonHelper, LenientNumbersStrictShapes) {
    // Conversion works both ways: the text "12" becomes the integer 12, and the number 7 becomes
    // the text "7". A real for an integer member is rounded here, unlike PackId, which truncates.
    auto lenient = JsonHelper::ToObject<Commodity>(R"({"id":"12","amount":"9.99","posision":2.5,"type":7})");
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->id, 12);
    EXPECT_DOUBLE_EQ(lenient->amount, 9.99);
    EXPECT_EQ(lenient->posision, 2) << "nearest integer, halves to even";
    EXPECT_EQ(lenient->type, "7");

    // A reason starts with the path of the offending member, with a dot between levels as in
    // extra_items.pack_id; at the root there is no name to give. 4294967296 is 2^32, which would
    // turn into 0 if it were simply cut to 32 bits, hence the range check.
    const std::pair<const char*, const char*> failures[] = {
        {R"({"id":"twelve"})", "id: expected an integer, got a string"},
        {R"({"id":4294967296})", "id: integer out of range"},
        {R"({"extra_items":{"pack_id":"x"}})", "extra_items.pack_id: expected a number, got a string"},
        {R"({"extra_items":[1]})", "extra_items: expected an object, got an array"},
        {R"({"type":{"a":1}})", "type: expected a string, got an object"},
        {R"([1,2])", "expected an object, got an array"},
        {R"(null)", "expected an object, got null"},
    };
    for (auto [json, reason] : failures) {
        std::string error;
        EXPECT_FALSE(JsonHelper::ToObject<Commodity>(json, &error)) << json;
        EXPECT_EQ(error, reason) << json;
    }
    std::string error;
    // Text that breaks off is a syntax error; the test asks only for some message and leaves its
    // wording open.
    EXPECT_FALSE(JsonHelper::ToObject<Commodity>(R"({"id":1,)", &error));
    EXPECT_FALSE(error.empty());
}

TEST(JsonValue, ParsesSafelyAndWritesInInsertionOrder) {
    JsonValue object = JsonValue::MakeObject();
    object.Set("zeta", 1);
    object.Set("alpha", "two");
    object.Set("mid", JsonValue::MakeArray());
    object.Set("zeta", 3);  // replaced in place
    EXPECT_EQ(object.Dump(), R"({"zeta":3,"alpha":"two","mid":[]})");

    auto duplicate = JsonValue::Parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->Dump(), R"({"a":3,"b":2})") << "first position, last value";

    // The limit is inclusive: kMaxDepth nested arrays parse and one more is refused. Both texts
    // have matching brackets, so depth alone decides the outcome.
    std::string deep(JsonValue::kMaxDepth + 1, '[');
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(deep + std::string(JsonValue::kMaxDepth + 1, ']'), &error));
    EXPECT_NE(error.find("nesting"), std::string::npos);
    EXPECT_TRUE(
        JsonValue::Parse(std::string(JsonValue::kMaxDepth, '[') + std::string(JsonValue::kMaxDepth, ']')));

    // Widened to double, 0.1f would print as 0.10000000149011612, so the value has to be formatted
    // with float precision.
    EXPECT_EQ(JsonValue(0.1f).Dump(), "0.1") << "a float is written as the float it is";
    // The byte 0xFF never occurs in UTF-8. Writing replaces it with U+FFFD, whose encoding is EF
    // BF BD, whereas parsing text that contains it fails.
    EXPECT_EQ(JsonValue(std::string("bad \xff byte")).Dump(), "\"bad \xEF\xBF\xBD byte\"") << "never throws";
    EXPECT_FALSE(JsonValue::Parse("\"bad \xff byte\""));
    // This is 2^64 - 1, too large for a signed 64-bit integer; it must still parse and count as a
    // number.
    EXPECT_EQ(JsonValue::Parse(R"({"u":18446744073709551615})")->Find("u")->kind(), JsonValue::Kind::Number);
}

}  // namespace
}  // namespace NetWork
