/*
 * Sends KYC status requests to test servers that answer badly and checks what reaches the caller
 * and the log. Each test starts its server first, because the ApiTestWorld is configured with that
 * server's address; Status then posts one request and runs the world until the callback delivers a
 * Response.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/ApiTestSupport.h"
#include "net/HttpRespCode.h"
#include "net/KYCStatusRequest.h"
#include "net/Response.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace NetWork {
namespace {

using apitest::ApiTestWorld;
using apitest::Json;
using apitest::TestServer;

// The result stays null if the wait ends without an answer, so callers assert it before reading
// its fields.
std::shared_ptr<Response> Status(ApiTestWorld& world) {
    std::shared_ptr<Response> got;
    auto request = std::make_shared<KYCStatusRequest>("L1", [&](std::shared_ptr<Response> r) { got = r; });
    request->repeat = 1;
    request->Post();
    world.RunUntil([&] { return got != nullptr; });
    return got;
}

// What answers the game-server transport: another host would say "done" to anything.
TEST(ApiTransportSafety, ARedirectToAnotherHostIsAFailureNotItsAnswer) {
    TestServer elsewhere(Json(R"({"code":0,"data":{"status":2,"kyc_level":"L1"}})"));
    // After 302 clients commonly switch to GET, while 307 keeps the method and body, so both ways
    // of following are covered. The other host's body says code 0, so following would look like
    // success.
    for (int code : {302, 307}) {
        TestServer home([&](const httplib::Request&, httplib::Response& res) {
            res.status = code;
            res.set_header("Location", elsewhere.Base() + "/api/kyc/status");
        });
        ApiTestWorld world(apitest::Config(home.Base()));
        auto answer = Status(world);
        ASSERT_TRUE(answer) << code;
        EXPECT_EQ(answer->code, HttpRespCode::Error) << code << ": " << answer->error;
        EXPECT_NE(answer->error.find("redirect"), std::string::npos) << answer->error;
    }
    EXPECT_EQ(elsewhere.hits, 0) << "the signed body never reached the other host";
}

TEST(ApiTransportSafety, AnOverlongAnswerIsRefusedAndTheLogShowsOnlyAShortMaskedPrefix) {
    const std::string token = "5f0c2a9e77d14b3c";
    const std::string page = "http://127.0.0.1:9/gs/pay?order_id=paypal_1_2&token=" + token;
    // 600 characters of padding make the body longer than the 500 allowed per log line, so logging
    // it whole would fail even with the token masked.
    const std::string padding(600, 'p');
    TestServer server(Json(R"({"code":1000,"message":"down","data":{"url":")" + page + R"(","pad":")" +
                           padding + R"("}})"));
    {
        ApiTestWorld world(apitest::Config(server.Base()));
        LogCapture log;
        auto answer = Status(world);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->code, HttpRespCode::ServerError);
        for (const LogCapture::Line& line : log.lines) {
            EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
            EXPECT_LT(line.text.size(), 500u) << line.text;
        }
    }

    TestServer huge([](const httplib::Request&, httplib::Response& res) {
        // 9u << 20 is 9437184 characters. The body is otherwise a valid answer with code 0, so the
        // Error below has to come from its length.
        res.set_content(R"({"code":0,"data":")" + std::string(9u << 20, 'x') + R"("})", "application/json");
    });
    ApiTestWorld again(apitest::Config(huge.Base()));
    auto refused = Status(again);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, HttpRespCode::Error) << refused->error;
    EXPECT_NE(refused->error.find("longer than"), std::string::npos) << refused->error;
}

}  // namespace
}  // namespace NetWork
