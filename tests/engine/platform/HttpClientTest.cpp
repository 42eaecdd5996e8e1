/*
 * Sends requests through HttpClient to test servers and raw sockets and checks the response handed
 * to the completion. Send returns an id and only queues the request; Poll moves requests along and
 * runs their completions, so without polling nothing arrives. RunUntil is therefore given both the
 * condition to wait for and the call that polls. The last test registers the client with a World
 * as a system and lets Step do the polling.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>

#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

using platformtest::RawSocket;
using platformtest::RunUntil;
using platformtest::TestServer;

// Apart from /status, which answers with the requested code and a fixed body, the handlers send
// back what they received, so a test can compare the answer with what it sent.
void Routes(httplib::Server& server) {
    server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Answer", "yes");
        res.set_content("hello " + req.get_header_value("X-Client"), "text/plain");
    });
    server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("i"), "text/plain");
    });
    server.Get("/status", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.get_param_value("code"));
        res.set_content("boom", "text/plain");
    });
    server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        // Multipart parts are read with get_file_value, plain fields as well as files; a
        // URL-encoded form arrives as parameters, hence the two branches.
        if (req.is_multipart_form_data()) {
            auto picture = req.get_file_value("picture");
            res.set_content(req.get_file_value("table").content + "|" + picture.filename + "|" +
                                picture.content_type + "|" + picture.content,
                            "text/plain");
            return;
        }
        res.set_content(req.get_header_value("Content-Type") + "|" + req.get_param_value("name") + "|" +
                            req.get_param_value("score"),
                        "text/plain");
    });
    server.Post("/raw", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
}

// Sends one request and polls until its completion ran.
HttpClientResponse SendAndWait(HttpClient& client, const HttpClientRequest& request, double seconds = 10.0) {
    std::optional<HttpClientResponse> result;
    client.Send(request, [&](const HttpClientResponse& response) { result = response; });
    RunUntil([&] { return result.has_value(); }, [&] { client.Poll(); }, seconds);
    // If time runs out first, this returns a default response instead of reading an empty
    // optional.
    return result.value_or(HttpClientResponse{});
}

HttpClientRequest Get(const std::string& url) {
    HttpClientRequest request;
    request.url = url;
    return request;
}

TEST(HttpClient, GetFinishesWithStatusReasonHeadersAndBody) {
    TestServer server(Routes);
    HttpClient client;
    HttpClientRequest request = Get(server.Url("/hello"));
    request.headers = {{"X-Client", "abc"}};
    std::optional<HttpClientResponse> result;
    HttpClient::RequestId id = client.Send(request, [&](const HttpClientResponse& r) { result = r; });
    EXPECT_EQ(client.State(id), HttpRequestState::Queued);
    client.Poll();
    // A fast server may already have answered within this first Poll, so Processing is checked
    // only while there is no result.
    if (!result) {
        EXPECT_EQ(client.State(id), HttpRequestState::Processing);
    }
    RunUntil([&] { return result.has_value(); }, [&] { client.Poll(); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->requestId, id);
    EXPECT_EQ(result->state, HttpRequestState::Finished);
    EXPECT_EQ(result->statusCode, 200);
    EXPECT_EQ(result->reasonPhrase, "OK");
    EXPECT_EQ(result->body, "hello abc");
    EXPECT_EQ(result->Header("x-answer"), "yes");
    EXPECT_TRUE(result->error.empty());
    // A completed request is forgotten: its id reads Initial again and it no longer counts as in
    // flight.
    EXPECT_EQ(client.State(id), HttpRequestState::Initial);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, PostsFormsAndRawBodiesIntact) {
    TestServer server(Routes);
    HttpClient client;

    HttpClientRequest urlEncoded;
    urlEncoded.method = HttpMethod::Post;
    urlEncoded.url = server.Url("/form");
    // Blank, &, = and + have meanings of their own in this encoding: unescaped, the & would cut
    // the name short and the + would arrive as a blank.
    urlEncoded.form.AddField("name", "Zoë & co=1+1");
    urlEncoded.form.AddField("score", "12");
    HttpClientResponse r = SendAndWait(client, urlEncoded);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.body, "application/x-www-form-urlencoded|Zoë & co=1+1|12");

    // The length is given because the bytes contain a NUL, at which a std::string built from the
    // bare literal would stop.
    const std::string picture("\x89PNG\r\n\0\x01\xff", 9);
    HttpClientRequest multipart;
    multipart.method = HttpMethod::Post;
    multipart.url = server.Url("/form");
    multipart.form.AddField("table", "scores");
    multipart.form.AddBinaryData("picture", picture, "avatar.png", "image/png");
    r = SendAndWait(client, multipart);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.body, "scores|avatar.png|image/png|" + picture);

    // Larger than curl's "Expect: 100-continue" threshold, with NUL bytes inside.
    std::string raw = "{\"a\":\"" + std::string(3000, 'z') + "\"}" + std::string("\0tail", 5);
    // The body is 6 + 3000 + 2 + 5 = 3013 bytes with the NUL at offset 3008, so a copy that
    // stopped there would lose the last five bytes.
    HttpClientRequest rawPost;
    rawPost.method = HttpMethod::Post;
    rawPost.url = server.Url("/raw");
    rawPost.headers = {{"Content-Type", "application/json"}};
    rawPost.body = raw;
    r = SendAndWait(client, rawPost);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.body, "application/json|" + raw);
}

TEST(HttpClient, ErrorStatusesFinishWithTheReasonPhraseOfTheStatusLine) {
    TestServer server(Routes);
    HttpClient client;
    // 418 is not in the client's own table of standard reasons: it must come from the wire.
    const std::map<int, std::string> cases = {{500, "Internal Server Error"}, {418, "I'm a teapot"}};
    // An error status is still a completed exchange: the state is Finished, not Error, and the
    // body is delivered.
    for (const auto& [code, reason] : cases) {
        HttpClientResponse r = SendAndWait(client, Get(server.Url("/status?code=" + std::to_string(code))));
        EXPECT_EQ(r.state, HttpRequestState::Finished);
        EXPECT_EQ(r.statusCode, code);
        EXPECT_EQ(r.reasonPhrase, reason);
        EXPECT_EQ(r.body, "boom");
    }
}

TEST(HttpClient, RefusedPortEndsInTheErrorState) {
    // With false the socket's port refuses connections; with true, as in the next test, it accepts
    // no request and stays silent.
    RawSocket closed(false);
    HttpClient client;
    HttpClientResponse r = SendAndWait(client, Get(closed.Url("/")));
    EXPECT_EQ(r.state, HttpRequestState::Error);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.statusCode, 0);
}

TEST(HttpClient, SilentServerEndsInTimedOutAfterTheSetSeconds) {
    RawSocket silent(true);
    HttpClient client;
    HttpClientRequest request = Get(silent.Url("/never"));
    // One second here against ten in SendAndWait, so the client's own limit has to strike first.
    request.timeoutSeconds = 1.0;
    auto start = std::chrono::steady_clock::now();
    HttpClientResponse r = SendAndWait(client, request, 10.0);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.state, HttpRequestState::TimedOut);
    // The lower bound shows that the client did wait, with 0.05 s of slack; elapsed time has no
    // upper check here, so a slow machine does not fail the test.
    EXPECT_GE(elapsed, 0.95);
}

TEST(HttpClient, CompletionsRunOnlyFromPollEvenForRefusedAndAbortedRequests) {
    RawSocket silent(true);
    HttpClient client;
    HttpClientRequest injected = Get("http://127.0.0.1/");
    // The line break in the value would put a second header, X-Admin, into the request.
    injected.headers = {{"X-Name", "a\r\nX-Admin: 1"}};
    HttpClientRequest getWithBody = Get("http://127.0.0.1/");
    getWithBody.body = "x";
    HttpClientRequest bothBodies = Get("http://127.0.0.1/");
    // Post makes a body acceptable in itself, so what gets this request refused is having a raw
    // body and a form together.
    bothBodies.method = HttpMethod::Post;
    bothBodies.body = "x";
    bothBodies.form.AddField("a", "b");
    const std::vector<HttpClientRequest> refused = {
        Get("ftp://127.0.0.1/file"), Get("file:///etc/passwd"), Get(""), injected, getWithBody, bothBodies};
    std::vector<HttpClientResponse> results;
    for (const HttpClientRequest& request : refused)
        client.Send(request, [&](const HttpClientResponse& r) { results.push_back(r); });
    HttpClient::RequestId pending =
        client.Send(Get(silent.Url("/")), [&](const HttpClientResponse& r) { results.push_back(r); });
    EXPECT_TRUE(client.Abort(pending));
    EXPECT_FALSE(client.Abort(pending));
    // Neither Send on a refused request nor Abort may call back directly; all seven outcomes wait
    // for the Poll below.
    EXPECT_TRUE(results.empty());

    client.Poll();
    ASSERT_EQ(results.size(), refused.size() + 1);
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(results[i].state, HttpRequestState::Error) << i;
        EXPECT_FALSE(results[i].error.empty()) << i;
    }
    EXPECT_EQ(results.back().requestId, pending);
    EXPECT_EQ(results.back().state, HttpRequestState::Aborted);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, HundredRequestsInFlightAllCompleteUnderTheFrameLoop) {
    TestServer server(Routes);
    HttpClient client;
    World world;
    world.AddSystem(&client);
    constexpr int kRequests = 100;
    std::map<int, HttpClientResponse> results;
    for (int i = 0; i < kRequests; ++i) {
        // The number i is captured by value, as the completion runs after the loop has moved on
        // and needs the number of its own request.
        client.Send(Get(server.Url("/echo?i=" + std::to_string(i))),
                    [&results, i](const HttpClientResponse& r) { results.emplace(i, r); });
    }
    // No Step has run yet, so requests that are merely queued count as in flight too.
    EXPECT_EQ(client.InFlight(), static_cast<size_t>(kRequests));
    RunUntil([&] { return results.size() == kRequests; }, [&] { world.Step(1.0f / 60.0f); }, 30.0);
    world.RemoveSystem(&client);
    ASSERT_EQ(results.size(), static_cast<size_t>(kRequests));
    for (const auto& [i, r] : results) {
        EXPECT_EQ(r.state, HttpRequestState::Finished) << i;
        // The server echoes i, so an answer delivered to the wrong request would show as a
        // different number.
        EXPECT_EQ(r.body, std::to_string(i));
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

}  // namespace
}  // namespace engine
