/*
 * Starts a server, fetches one route over real HTTP, then checks that its database can be used
 * until the server is stopped.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "sandbox/SandboxServer.h"

namespace {

TEST(SandboxServer, ServesRegisteredRoutesOnLoopbackAndKeepsData) {
    Sandbox::SandboxServer server({});
    server.http().Get("/ping", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("pong", "text/plain");
    });
    ASSERT_TRUE(server.Start());
    EXPECT_GT(server.port(), 0);
    // Searching backwards from position 0 can match only at the start, so 0 means the URL has this
    // prefix.
    EXPECT_EQ(server.baseUrl().rfind("http://127.0.0.1:", 0), 0u);
    httplib::Client client("127.0.0.1", server.port());
    auto res = client.Get("/ping");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "pong");
    int value = 0;
    EXPECT_TRUE(server.WithDatabase([&](sqlite3* db) {
        sqlite3_exec(db, "CREATE TABLE t(v INTEGER); INSERT INTO t VALUES (42);", nullptr, nullptr, nullptr);
        sqlite3_exec(
            db, "SELECT v FROM t",
            [](void* out, int, char** cols, char**) {
                *static_cast<int*>(out) = std::atoi(cols[0]);
                // A nonzero return would make sqlite3_exec abort the query.
                return 0;
            },
            &value, nullptr);
    }));
    EXPECT_EQ(value, 42);
    server.Stop();
    // Once stopped, the server must report false here.
    EXPECT_FALSE(server.WithDatabase([](sqlite3*) {}));
}

}  // namespace
