#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HttpClientRequest.h"
#include "net/ApiTestSupport.h"
#include "net/HttpRequest.h"
#include "net/JsonValue.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

// The digests below were made once, outside the code under test, with
//   printf '%s%s' '<base string>' 'k3y-for-tests' | sha1sum
constexpr const char* kOrderDigest =
    "4a15862b2995c195399bb4688155748524bd5259";  // charge_id=12&name=paypal&timestamp=1000
constexpr const char* kGetPictureDigest =
    "28851b74dd189b01702fe1abc26c710a83c1cf52";  // head_picture=a%26b&name=x&y&timestamp=1000
constexpr const char* kPostPictureDigest =
    "27862270a457376e59b68544893d2b2e448cab0b";  // head_picture=a&b&name=x&y&timestamp=1000
constexpr const char* kFileDigest = "5191eb76ddfc8d65921070c721b668f6790d566b";  // a=1&timestamp=1000&z=2
constexpr const char* kBareDigest = "db50f530ff83b657c5928ffa9ac0e5760bdf365f";  // timestamp=1000
// The parameters are those of kOrderDigest and just the timestamp differs, which is how the resend
// test tells a refreshed request from a repeated one.
constexpr const char* kLaterDigest =
    "f863d9ce1e7c51c4ca1172175ad64cafc182b899";  // charge_id=12&name=paypal&timestamp=2000
constexpr const char* kEnvelopeDigest =
    "2bad8b639faa63001920a9b9556517a7499c3820";  // encrypted=QUJD&timestamp=1000

// Gives each test the same configuration and a server time of 1000, the value inside most of the
// digests above. A test that moves the clock pins it again itself.
class HttpRequestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ApiConfig::SetSource([] { return apitest::Config("http://127.0.0.1:9"); });
        apitest::PinServerTime(1000);
    }
    // The source is static, so it is emptied for whatever runs next.
    void TearDown() override { ApiConfig::SetSource({}); }

    // Adds the parameters in the given order and leaves out the timestamp, which the request adds
    // itself when it is signed. The result delegate is empty because no answer is awaited.
    static std::shared_ptr<HttpRequest> Make(const std::vector<HttpRequest::Param>& params,
                                             bool isGet = false) {
        auto request = std::make_shared<HttpRequest>(HttpRequest::delegate_OnResult{});
        request->api = "test/api";
        request->isGet = isGet;
        for (const auto& [key, value] : params) request->AddParam(key, value);
        return request;
    }
};

TEST_F(HttpRequestTest, SignsTheSortedParametersWithTheKeyAsAnIndependentDigestSays) {
    // Here base is the expected joined text without the key, and digest is the hash of that text
    // with the key directly behind it, with no separator.
    struct Case {
        const char* name;
        bool isGet;
        std::vector<HttpRequest::Param> params;
        const char* base;
        const char* digest;
    };
    const Case cases[] = {
        {"form post",
         false,
         {{"name", "paypal"}, {"charge_id", 12}},
         "charge_id=12&name=paypal&timestamp=1000",
         kOrderDigest},
        {"get escapes & of picture keys only",
         true,
         {{"name", "x&y"}, {"head_picture", "a&b"}},
         "head_picture=a%26b&name=x&y&timestamp=1000",
         kGetPictureDigest},
        {"post never escapes",
         false,
         {{"name", "x&y"}, {"head_picture", "a&b"}},
         "head_picture=a&b&name=x&y&timestamp=1000",
         kPostPictureDigest},
        {"file is never signed",
         false,
         {{"z", 2}, {"file", "zzz"}, {"a", 1}},
         "a=1&timestamp=1000&z=2",
         kFileDigest},
        {"no parameters: the timestamp alone", false, {}, "timestamp=1000", kBareDigest},
    };
    for (const Case& c : cases) {
        auto request = Make(c.params, c.isGet);
        engine::HttpClientRequest transport;
        // Either route signs as a side effect; its own output is ignored here, and the two stored
        // strings are compared below.
        if (c.isGet)
            request->GenGetParams();
        else
            request->SetTransportFields(transport);
        EXPECT_EQ(request->signature, c.base) << c.name << " (the stored input leaves the key out)";
        EXPECT_EQ(request->signatured, c.digest) << c.name;
    }
    // A widely known SHA-1 test value. Hash answers in upper case, while the stored signature
    // compared above is in lower case.
    EXPECT_EQ(HttpRequest::Hash("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST_F(HttpRequestTest, QueryStringEscapesEveryAmpersandAndKeepsTheFileParameter) {
    auto request = Make({{"name", "x&y"}, {"head_picture", "a&b"}, {"file", "f"}}, true);
    // The digest equals the one from the case without a file: the file parameter travels in the
    // query but is not signed. The "&" in name is sent as %26 although it was signed unescaped,
    // and the "%26" of head_picture is not escaped a second time.
    EXPECT_EQ(request->GenGetParams(), std::string("signature=") + kGetPictureDigest +
                                           "&file=f&head_picture=a%26b&name=x%26y&timestamp=1000");
    // What a server's query decoder would misread is escaped too, so it decodes the signed text.
    auto odd = Make({{"q", "1+1 = 2#%"}}, true);
    const std::string query = odd->GenGetParams();
    EXPECT_NE(query.find("&q=1%2B1%20%3D%202%23%25&"), std::string::npos) << query;
    EXPECT_NE(odd->signature.find("q=1+1 = 2#%&"), std::string::npos) << "signed as it is";
}

TEST_F(HttpRequestTest, FormFieldsSkipUnsendableParametersAndCarryTheFileAsBinary) {
    LogCapture log;
    // Two of the four cannot be sent: one has an empty key, and std::monostate stands for a
    // missing value. Both are dropped with an error while the rest of the request goes on.
    auto request = Make({{"name", "paypal"}, {"", "orphan"}, {"charge_id", 12}, {"note", std::monostate{}}});
    // The length is passed explicitly because the first byte is zero, where a plain C string would
    // end.
    request->AddFile(std::string("\x00\x01bin", 5));
    engine::HttpClientRequest transport;
    request->SetTransportFields(transport);

    std::vector<std::string> names;
    for (const auto& field : transport.form.Fields()) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"name", "charge_id", "timestamp", "file", "signature"}))
        << "first send: insertion order, the file, then the signature";
    EXPECT_TRUE(transport.form.IsMultipart());
    // Index 3 is the file and index 4 the signature, following the order checked above.
    EXPECT_TRUE(transport.form.Fields()[3].binary);
    EXPECT_EQ(transport.form.Fields()[3].value.size(), 5u);
    EXPECT_EQ(transport.form.Fields()[4].value, kOrderDigest) << "what is left out of the body is not signed";
    EXPECT_TRUE(log.HasError("[test/api]: a parameter without a key is left out"));
    EXPECT_TRUE(log.HasError("[test/api]: parameter note has no value"));
}

TEST_F(HttpRequestTest, JsonBodyHoldsTextMembersInInsertionOrderWithTheSignatureLast) {
    auto request = Make({{"charge_id", 12}, {"name", "paypal"}});
    // Numbers become JSON strings, 12 as "12", so the body carries the same text that was signed
    // and the digest matches that of the form post.
    EXPECT_EQ(request->GenPostJsonData(),
              std::string(R"({"charge_id":"12","name":"paypal","timestamp":"1000",)") + R"("signature":")" +
                  kOrderDigest + R"("})");
}

TEST_F(HttpRequestTest, AResendKeepsItsTimestampUnlessToldToRefreshIt) {
    auto request = Make({{"name", "paypal"}, {"charge_id", 12}});
    engine::HttpClientRequest first, second;
    request->SetTransportFields(first);
    // The clock moves on between the two sends, but the first one has already stored its timestamp
    // in Params.
    apitest::PinServerTime(2000);
    request->SetTransportFields(second);
    EXPECT_EQ(request->signatured, kOrderDigest) << "a retry repeats the first timestamp";
    // The first send wrote "name" first; signing then sorted Params in place, so the second starts
    // with "charge_id".
    EXPECT_EQ(second.form.Fields()[0].name, "charge_id") << "the list stays sorted after the first signature";
    EXPECT_EQ(request->GetParamTimeStamp(), 1000);

    request->updateTimestamp = true;
    request->GenPostJsonData();
    EXPECT_EQ(request->signatured, kLaterDigest);
    // Three entries rather than four: the old timestamp is overwritten, not joined by a second
    // one.
    EXPECT_EQ(request->Params.size(), 3u) << "refreshed in place";

    auto pinned = Make({});
    pinned->SetNotUpdateTimestamp(777);
    // A timestamp set by hand wins over the pinned clock, which stands at 2000 by now.
    EXPECT_EQ(pinned->GetParamTimeStamp(), 777);
    EXPECT_EQ(Make({})->GetParamTimeStamp(), 2000) << "without a parameter: the clock";
}

TEST_F(HttpRequestTest, EncryptedBodySignatureCoversTheEnvelope) {
    // The request has no parameters of its own, so the signed text can come from nothing but the
    // envelope's members.
    auto request = Make({});
    JsonValue envelope = JsonValue::MakeObject();
    envelope.Set("encrypted", "QUJD");
    envelope.Set("timestamp", 1000);
    EXPECT_EQ(request->GenEncryptSignature(envelope), kEnvelopeDigest);
    EXPECT_EQ(request->encryptSignature, "encrypted=QUJD&timestamp=1000");
}

TEST_F(HttpRequestTest, OptionHelpersSetTheirFlagsAndParameters) {
    // Two requests, so that the login parameters are counted apart from the compression flag.
    auto request = Make({}), login = Make({});
    request->UseGZipCompress();
    request->UseEncrypt();
    EXPECT_TRUE(request->zip);
    EXPECT_TRUE(request->isEncrypt);
    EXPECT_TRUE(request->useRawData);
    // One entry for two calls: compression announces itself as a parameter, encryption does not.
    ASSERT_EQ(request->Params.size(), 1u);
    EXPECT_EQ(request->Params[0].first, "gz_compress");
    EXPECT_EQ(std::get<std::int32_t>(request->Params[0].second), 1);

    {
        // LC_ALL and LC_MESSAGES take precedence over LANG in the POSIX lookup, so they are put
        // out of the way to let the German setting decide.
        apitest::ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr),
            lang("LANG", "de_DE.UTF-8");
        // Put in front of the language name, giving "x-German". It is static, so it is cleared
        // again as soon as the parameters are made.
        HttpRequest::crackCommon = "x-";
        login->AddLoginParams("device-7");
        HttpRequest::crackCommon.clear();
    }
    ASSERT_EQ(login->Params.size(), 3u);
    EXPECT_EQ(login->Params[0].first, "timezone");
    EXPECT_EQ(std::get<std::string>(login->Params[1].second), "x-German");
    EXPECT_EQ(std::get<std::string>(login->Params[2].second), "device-7");
}

TEST_F(HttpRequestTest, TimezoneIsTheWholeHoursOfTheOffsetTruncatedTowardZero) {
    apitest::ScopedEnv tz("TZ", nullptr);
    // The signs are reversed as POSIX demands: "<-0330>3:30" lies three and a half hours behind
    // UTC. Rounding down would give -4 there; truncation gives -3, as 5:45 gives 5.
    const std::pair<const char*, const char*> zones[] = {
        {"<+0545>-5:45", "5"}, {"<-0330>3:30", "-3"}, {"<+08>-8", "8"}, {"<-05>5", "-5"}, {"UTC0", "0"}};
    for (auto [zone, expected] : zones) {
        apitest::ScopedEnv setting("TZ", zone);
        // The text is computed once and kept in this static, so without clearing it the first zone
        // would answer for all.
        HttpRequest::timezone.clear();
        EXPECT_EQ(HttpRequest::Timezone(), expected) << zone;
    }
    apitest::ScopedEnv later("TZ", "<+08>-8");
    // The last zone of the loop left "0" behind, and the new TZ of +8 hours does not replace it.
    EXPECT_EQ(HttpRequest::Timezone(), "0") << "kept once computed";
    HttpRequest::timezone.clear();
}

}  // namespace
}  // namespace NetWork
