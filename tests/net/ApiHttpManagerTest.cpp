/*
 * Drives HttpRequest::Post through ApiHttpManager against a loopback server and checks three ends:
 * what the server received, what the callback got and how the waiting indicator was counted. A
 * test points an ApiTestWorld at a server address, posts a request whose callback fills an
 * Answers, then steps frames with RunUntil or RunFor to carry the request to its end. The paths in
 * flight and the indicator counts are static state shared between tests, so a request should be
 * finished before its test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "net/AESUtils.h"
#include "net/ApiTestSupport.h"
#include "net/HelperFuncs.h"
#include "net/HttpRequest.h"
#include "net/JsonValue.h"
#include "net/KYCStatusRequest.h"
#include "net/KYCStatusResponse.h"
#include "net/ResponseParser.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

using apitest::ApiTestWorld;
using apitest::Json;
using apitest::TestServer;

// Every answer a request's callback got.
struct Answers {
    std::vector<std::shared_ptr<Response>> got;
    // The callback captures `this`, so the Answers must neither move nor die while a request can
    // still call back.
    HttpRequest::delegate_OnResult Callback() {
        return [this](std::shared_ptr<Response> r) { got.push_back(std::move(r)); };
    }
};

// The request is shared because Post refuses one that was not made with std::make_shared. "probe"
// is the key under which the tests look up its indicator in WaittingCounter.
std::shared_ptr<HttpRequest> Probe(const std::string& api, Answers& answers) {
    auto request = std::make_shared<HttpRequest>(answers.Callback());
    request->api = api;
    request->waitName = "probe";
    return request;
}

// A path stays listed from Post until its request has ended, retries included. That gives tests
// something to wait for when no callback is due.
bool InFlight(const std::string& api) {
    return ApiHttpManager::uniqueAPIs.contains(api);
}

TEST(ApiHttpManager, ASecondPostOfAPathInFlightIsDroppedWithoutACallback) {
    TestServer server(Json(R"({"code":0,"data":{"status":2,"kyc_level":"L1"}})"));
    ApiTestWorld world(apitest::Config(server.Base()));
    Answers answers;
    std::make_shared<KYCStatusRequest>("L1", answers.Callback())->Post();
    std::make_shared<KYCStatusRequest>("L1", answers.Callback())->Post();
    ASSERT_TRUE(world.RunUntil([&] { return !answers.got.empty(); }));
    // Extra frames after the first answer give a second request that was queued rather than
    // dropped the time to show itself.
    world.RunFor(0.2);
    EXPECT_EQ(server.hits, 1);
    ASSERT_EQ(answers.got.size(), 1u);
    auto status = std::dynamic_pointer_cast<KYCStatusResponse>(answers.got[0]);
    ASSERT_TRUE(status && status->data) << "parsed into the path's answer class";
    EXPECT_EQ(status->data->status, 2);
    EXPECT_EQ(server.Last().path, "/api/kyc/status");

    std::make_shared<KYCStatusRequest>("L1", answers.Callback())->Post();
    ASSERT_TRUE(world.RunUntil([&] { return answers.got.size() == 2; })) << "the path is free once answered";
    EXPECT_EQ(server.hits, 2);
}

// `repeat` counts sends in total, not retries after the first: 3 gives three sends and ends at 0.
// CallOnceWhenError decides whether the three failures give one callback or three.
TEST(ApiHttpManager, RetriesAgainstAnUnreachableServerReportOnceOnlyWhenAsked) {
    for (bool callOnce : {true, false}) {
        ApiTestWorld world(apitest::Config("http://127.0.0.1:" + std::to_string(apitest::UnusedPort())));
        Answers answers;
        auto request = Probe("kyc/status", answers);
        request->repeat = 3;
        request->repeatSpace = 0;
        request->CallOnceWhenError = callOnce;
        request->Post();
        // Waiting for the first callback would stop too early when callOnce is false, as two sends
        // would still be due.
        world.RunUntil([&] { return !InFlight("kyc/status"); });
        world.RunFor(0.2);
        const auto& counter = WaittingCounter::Default();
        EXPECT_EQ(counter.HideCount("probe"), 3) << "three sends ended (callOnce=" << callOnce << ")";
        EXPECT_FALSE(counter.IsShown("probe"));
        EXPECT_EQ(request->repeat, 0);
        ASSERT_EQ(answers.got.size(), callOnce ? 1u : 3u);
        for (const auto& answer : answers.got) {
            EXPECT_LT(answer->code, 0);
            EXPECT_NE(answer->error.find("result=Error"), std::string::npos) << answer->error;
        }
    }
}

TEST(ApiHttpManager, AnHttpErrorStatusIsRetriedAndReportedWithItsStatusLine) {
    TestServer server(Json("boom", 500));
    ApiTestWorld world(apitest::Config(server.Base()));
    Answers answers;
    auto request = Probe("kyc/status", answers);
    request->repeat = 3;
    // Two of these gaps lie between three sends, well within the 10 seconds RunUntil allows.
    request->repeatSpace = 0.5f;
    request->CallOnceWhenError = true;
    request->Post();
    ASSERT_TRUE(world.RunUntil([&] { return !answers.got.empty(); }));
    world.RunFor(0.2);
    EXPECT_EQ(server.hits, 3);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0]->code, HttpRespCode::HttpStatusError);
    EXPECT_NE(answers.got[0]->error.find("Status Code: 500-Internal Server Error, Text: boom"),
              std::string::npos)
        << answers.got[0]->error;
}

TEST(ApiHttpManager, AnswersThatCannotBeReadBecomeLocalCodes) {
    struct Case {
        const char* api;
        const char* body;
        std::int32_t code;
        const char* error;
    };
    // The server replies with status 200 in each case, so the failure arises while reading the
    // body. The first body even says code 0, yet the callback sees the local code. An empty body
    // fails as UnZipFail, not as a parse error. `error` is matched as a substring, leaving room
    // for the parser's own wording.
    const Case cases[] = {
        {"no/such/api", R"({"code":0})", HttpRespCode::SerializeFail,
         "[no/such/api]: error=no answer parser"},
        {"kyc/status", R"({"code":0,"data":{"status":"many"}})", HttpRespCode::SerializeFail, "data.status"},
        {"kyc/status", "not json at all", HttpRespCode::SerializeFail, "parse error"},
        {"kyc/status", "", HttpRespCode::UnZipFail, "[kyc/status]: error="},
    };
    for (const Case& c : cases) {
        TestServer server(Json(c.body));
        ApiTestWorld world(apitest::Config(server.Base()));
        Answers answers;
        Probe(c.api, answers)->Post();
        ASSERT_TRUE(world.RunUntil([&] { return !answers.got.empty(); })) << c.body;
        EXPECT_EQ(answers.got[0]->code, c.code) << c.body;
        EXPECT_NE(answers.got[0]->error.find(c.error), std::string::npos) << answers.got[0]->error;
    }
}

TEST(ApiHttpManager, SomeCodesAndPathsAreNeverCalledBack) {
    // If the path had no parser, the game/start case would be called back for SerializeFail and
    // prove nothing about code 1128.
    ResponseParser::Register<Response>("game/start");
    struct Case {
        const char* api;
        const char* body;
        bool calledBack;
    };
    // Silence depends on code and path together: 1128 is swallowed for kyc/status but delivered
    // for game/start, and client/report stays silent even on code 0. An unknown code such as 4242
    // is delivered.
    const Case cases[] = {
        {"kyc/status", R"({"code":1130})", false},
        {"kyc/status", R"({"code":1119})", false},
        {"kyc/status", R"({"code":1129})", false},
        {"kyc/status", R"({"code":1204})", false},
        {"kyc/status", R"({"code":1128})", false},
        {"game/start", R"({"code":1128})", true},
        {"client/report", R"({"code":0})", false},
        {"kyc/status", R"({"code":1203})", true},
        {"kyc/status", R"({"code":4242,"message":"odd"})", true},
    };
    for (const Case& c : cases) {
        TestServer server(Json(c.body));
        ApiTestWorld world(apitest::Config(server.Base()));
        Answers answers;
        Probe(c.api, answers)->Post();
        // The silent cases offer no callback to wait for, so the end is recognised by the hit on
        // the server plus the path being released.
        world.RunUntil([&] { return server.hits == 1 && !InFlight(c.api); });
        world.RunFor(0.1);
        EXPECT_EQ(answers.got.size(), c.calledBack ? 1u : 0u) << c.api << " " << c.body;
        EXPECT_EQ(WaittingCounter::Default().HideCount("probe"), 1)
            << "the indicator goes, whatever the code";
        EXPECT_FALSE(WaittingCounter::Default().AnyShown());
    }
}

TEST(ApiHttpManager, TheBodyIsEncryptedOnlyWhenTheSettingsAndTheRequestBothAskForIt) {
    TestServer server(Json(R"({"code":0})"));
    struct Case {
        bool settings;
        bool request;
    };
    // Set here as well as in ApiTestWorld, because the Device is used before the first world
    // exists.
    engine::PreferenceStore::SetDefaultPath(":memory:");
    engine::Device::Instance().SetApplicationVersion("1.2.3");
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        ApiTestWorld world(apitest::Config(server.Base(), c.settings));
        // Pinned before Post so that the timestamp is known exactly, both in the plain body and in
        // the envelope.
        apitest::PinServerTime(1000);
        Answers answers;
        auto request = Probe("kyc/status", answers);
        request->AddParam("kyc_level", "L1");
        request->useRawData = true;
        request->isEncrypt = c.request;
        request->Post();
        ASSERT_TRUE(world.RunUntil([&] { return !answers.got.empty(); }));
        const httplib::Request seen = server.Last();
        EXPECT_EQ(seen.get_header_value("Content-Type"), "application/json");
        EXPECT_FALSE(seen.get_header_value("EngineVer").empty());
        EXPECT_EQ(seen.get_header_value("AppPlatform"), "Linux");
        EXPECT_EQ(seen.get_header_value("AppVer"), "1.2.3");
        // Compared as exact text, so field order counts: the request's own parameters first, then
        // timestamp, then signature. The signature is read back from the request, where sending
        // left it.
        const std::string plain =
            R"({"kyc_level":"L1","timestamp":"1000","signature":")" + request->signatured + "\"}";
        if (!(c.settings && c.request)) {
            EXPECT_EQ(seen.body, plain) << "settings=" << c.settings << " request=" << c.request;
            continue;
        }
        // The envelope has its own signature, encryptSignatured, separate from the one inside the
        // encrypted text. Its timestamp is a number, while the inner one is the string "1000".
        auto envelope = JsonValue::Parse(seen.body);
        ASSERT_TRUE(envelope && envelope->IsObject());
        ASSERT_EQ(envelope->Size(), 3u);
        EXPECT_EQ(envelope->KeyAt(0), "encrypted");
        EXPECT_EQ(envelope->Find("timestamp")->AsInteger(), 1000);
        EXPECT_EQ(envelope->Find("signature")->AsString(), request->encryptSignatured);
        // Undone in reverse order: the sender encrypts the plain body first and compresses the
        // result, so decompression has to come before AESDecrypt.
        const std::string inner = HelperFuncs::ZipDecompress(envelope->Find("encrypted")->AsString());
        EXPECT_EQ(AESUtils::AESDecrypt(apitest::kMessageKey, inner), plain);
    }
}

TEST(ApiHttpManager, DelaysWaitForTheGameClock) {
    TestServer server(Json(R"({"code":0})"));
    ApiTestWorld world(apitest::Config(server.Base()));
    Answers answers;
    auto request = Probe("kyc/status", answers);
    request->delayReq = 0.5f;
    // Restores the clock on every way out of the test, including the early return of a failed
    // ASSERT; a scale left at 0 would stall delays in later tests.
    struct Unpause {
        ~Unpause() { engine::Time::timeScale = 1; }
    } unpause;
    engine::Time::timeScale = 0;
    request->Post();
    // Half a second of game time is 30 frames of 1/60 s. Frames sleep for only about a
    // millisecond, so without the pause the delay would normally run out within this time.
    world.RunFor(0.3);
    EXPECT_EQ(server.hits, 0) << "paused: the delay does not run out";
    engine::Time::timeScale = 1;
    EXPECT_TRUE(world.RunUntil([&] { return !answers.got.empty(); }));
    EXPECT_EQ(server.hits, 1);
}

TEST(ApiHttpManager, RequestsThatCannotBeSentGoNowhere) {
    TestServer server(Json(R"({"code":0})"));
    LogCapture log;
    Answers answers;
    // Must be discarded, not kept for later: the world created below would otherwise deliver it
    // and raise the hit count.
    Probe("kyc/status", answers)->Post();  // no transport yet
    {
        ApiTestWorld world(apitest::Config(server.Base()));
        auto blocked = Probe("kyc/status", answers);
        blocked->doWithNoToken = false;
        blocked->Post();
        // Lives on the stack, so no shared_ptr owns it and the transport could not keep it alive
        // while in flight. Its own path, kyc/info, makes its error line identifiable in the log.
        HttpRequest unshared(answers.Callback());
        unshared.api = "kyc/info";
        unshared.Post();
        world.RunFor(0.2);
    }
    EXPECT_EQ(server.hits, 0);
    EXPECT_TRUE(answers.got.empty());
    EXPECT_TRUE(log.HasError("[kyc/info]: a request must be made with std::make_shared"));
}

TEST(ApiHttpManager, TheIndicatorOfAParentObjectIsKeyedByItsName) {
    TestServer server(Json(R"({"code":0})"));
    ApiTestWorld world(apitest::Config(server.Base()));
    Answers answers;
    auto request = Probe("kyc/status", answers);
    request->waitParentEx = engine::GameObject::Create("DepositInfoUI");
    request->waitDesc = "Paying";
    request->Post();
    // Checked before a single frame has run: the indicator has to appear during Post itself.
    EXPECT_TRUE(WaittingCounter::Default().IsShown("DepositInfoUI"));
    EXPECT_EQ(WaittingCounter::Default().Description("DepositInfoUI"), "Paying");
    EXPECT_EQ(WaittingCounter::Default().ShowCount("probe"), 0)
        << "the parent takes precedence over the name";
    ASSERT_TRUE(world.RunUntil([&] { return !answers.got.empty(); }));
    EXPECT_FALSE(WaittingCounter::Default().IsShown("DepositInfoUI"));
}

}  // namespace
}  // namespace NetWork
