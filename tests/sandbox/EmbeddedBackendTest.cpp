/*
 * Starts the embedded backend and posts one form to each API through a single client. The answers
 * tell the two apart: the pay center's has a status field, the game server's a code.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "sandbox/EmbeddedBackend.h"

namespace {

// Both APIs share one host: the game server's catch-all must leave "/api/v1" to the pay center.
TEST(EmbeddedBackend, ServesBothApisOnOneHost) {
    Sandbox::EmbeddedBackend backend;
    ASSERT_TRUE(backend.Start());
    std::string url = backend.payCenterUrl();
    // rfind with position 0 matches only at the start, which makes this a prefix test.
    ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u);
    httplib::Client client(url);
    // The form is unsigned, so a refusal is enough to show which API answered.
    auto payCenter = client.Post("/api/v1/payments/paypal", "amount=10", "application/x-www-form-urlencoded");
    ASSERT_TRUE(payCenter);
    EXPECT_NE(payCenter->body.find("\"status\":0"), std::string::npos) << payCenter->body;
    EXPECT_EQ(payCenter->body.find("unknown API"), std::string::npos) << payCenter->body;
    auto gameServer = client.Post("/api/charge/create/", "name=paypal", "application/x-www-form-urlencoded");
    ASSERT_TRUE(gameServer);
    EXPECT_NE(gameServer->body.find("\"code\":1099"), std::string::npos) << "unsigned: " << gameServer->body;
    backend.Stop();
}

}  // namespace
