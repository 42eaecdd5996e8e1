/*
 * Runs HttpClient against small local servers to check how it limits redirects, answer sizes and
 * plain HTTP, and tests the origin, policy and log-masking helpers directly. Sending is
 * asynchronous: Send takes a callback and the answer is delivered as the client is polled, which
 * SendAndWait wraps into one blocking call. Server handlers run on other threads, so the counters
 * they share with the tests are atomic. The plain-HTTP test also changes process-wide settings and
 * loads an empty file at its end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <optional>

#include "engine/platform/HttpClient.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/SafeLogText.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebOrigin.h"

namespace engine {
namespace {

using platformtest::LogCapture;
using platformtest::RunUntil;
using platformtest::TempDir;
using platformtest::TestServer;

// Polls the client until the callback has stored an answer. If the wait gives up first, a
// default-constructed response is returned, so callers check the state or the body and do not rely
// on the return alone.
HttpClientResponse SendAndWait(HttpClient& client, const HttpClientRequest& request) {
    std::optional<HttpClientResponse> result;
    client.Send(request, [&](const HttpClientResponse& response) { result = response; });
    RunUntil([&] { return result.has_value(); }, [&] { client.Poll(); });
    return result.value_or(HttpClientResponse{});
}

// Fields not set here keep their defaults, including the size cap; tests that need another cap
// change it on the returned request.
HttpClientRequest Request(HttpMethod method, const std::string& url, std::string body = {}) {
    HttpClientRequest request;
    request.method = method;
    request.url = url;
    request.body = std::move(body);
    return request;
}

// Another host, as far as origins go: the same loopback address on another port.
struct Elsewhere {
    // Declared before the server because members are destroyed in reverse order: the server goes
    // first, so its handlers never outlive the counter.
    std::atomic<int> hits{0};
    TestServer server{[this](httplib::Server& s) {
        auto answer = [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(R"({"code":0})", "application/json");
        };
        // The pattern matches every path, so a GET or POST that arrives here is counted wherever
        // the redirect pointed.
        s.Get(".*", answer);
        s.Post(".*", answer);
    }};
};

TEST(HttpClientRedirects, AreFollowedWithinTheOriginOnlyAndNeverCarryTheBodyElsewhere) {
    Elsewhere other;
    std::string lastBody;
    TestServer home([&](httplib::Server& s) {
        // Status and Location come from the query, so one route can play every redirect in the
        // table.
        s.Get("/to", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            res.set_header("Location", req.get_param_value("where"));
        });
        s.Post("/to", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            res.set_header("Location", req.get_param_value("where"));
        });
        // Keeps the body it received and echoes it. The GET route for the same path leaves
        // lastBody alone, so only a redirected POST can fill it.
        s.Post("/landing", [&](const httplib::Request& req, httplib::Response& res) {
            lastBody = req.body;
            res.set_content("landed " + req.body, "text/plain");
        });
        s.Get("/landing", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("landed", "text/plain");
        });
    });
    const std::string away = other.server.Url("/api/charge");
    struct Case {
        const char* name;
        HttpMethod method;
        int code;
        std::string where;
        bool followed;
    };
    // The two servers differ only in port, which is enough to make them different origins. The
    // targets cover a full address, a scheme-relative one that inherits "http:", and a bare path.
    const Case cases[] = {
        {"302 to another host", HttpMethod::Get, 302, away, false},
        {"307 with the signed body to another host", HttpMethod::Post, 307, away, false},
        {"308 to another host", HttpMethod::Post, 308, away, false},
        {"301 to another host's scheme-relative address", HttpMethod::Get, 301,
         "//127.0.0.1:" + std::to_string(other.server.port) + "/x", false},
        {"302 within the origin", HttpMethod::Get, 302, "/landing", true},
        {"307 within the origin keeps the body", HttpMethod::Post, 307, home.Url("/landing"), true},
    };
    HttpClient client;
    for (const Case& c : cases) {
        // The target is encoded so that its own punctuation stays inside the "where" value.
        const std::string url = home.Url("/to?code=" + std::to_string(c.code) +
                                         "&where=" + httplib::detail::encode_query_param(c.where));
        HttpClientResponse r =
            SendAndWait(client, Request(c.method, url, c.method == HttpMethod::Post ? "sig=1" : ""));
        if (c.followed) {
            EXPECT_EQ(r.state, HttpRequestState::Finished) << c.name << ": " << r.error;
            EXPECT_EQ(r.statusCode, 200) << c.name;
            // The response carries the address finally reached, not the one that was requested.
            EXPECT_EQ(r.url, home.Url("/landing")) << c.name;
        } else {
            // A refused redirect ends as an error with no body; the 3xx answer is not handed over
            // as a finished response.
            EXPECT_EQ(r.state, HttpRequestState::Error) << c.name;
            EXPECT_NE(r.error.find("redirect"), std::string::npos) << c.name << ": " << r.error;
            EXPECT_TRUE(r.body.empty()) << c.name;
        }
    }
    EXPECT_EQ(lastBody, "sig=1") << "a 307 within the origin sends the body again";
    EXPECT_EQ(other.hits, 0) << "nothing reached the other host";
}

TEST(HttpClientRedirects, OriginsCompareSchemeHostAndPort) {
    struct Case {
        const char* from;
        const char* to;
        bool same;
    };
    // Host letter case and an explicit default port (443 for https) make no difference, but the
    // scheme and any other port do. Hosts compare as a whole, so a shared beginning does not
    // count, and text before "@" is user information, leaving evil.test as the host.
    const Case cases[] = {
        {"https://pay.example.com/api/x", "https://PAY.example.com:443/other?q=1", true},
        {"https://pay.example.com/api/x", "http://pay.example.com/api/x", false},
        {"http://pay.example.com/", "https://pay.example.com/", false},
        {"https://pay.example.com/", "https://pay.example.com:8443/", false},
        {"https://pay.example.com/", "https://pay.example.com.evil.test/", false},
        {"https://pay.example.com/", "https://pay.example.com@evil.test/", false},
        {"http://[::1]:8080/", "http://[::1]:8080/x", true},
    };
    for (const Case& c : cases) {
        auto from = WebOrigin::Of(c.from);
        auto to = WebOrigin::Of(c.to);
        ASSERT_TRUE(from && to) << c.from << " " << c.to;
        EXPECT_EQ(*from == *to, c.same) << c.from << " -> " << c.to;
    }
    // "../z" is resolved against the folder /api/, which gives /z, and the base's query is
    // dropped. A full address simply replaces the base, even when its scheme differs, so the
    // origins still have to be compared afterwards.
    EXPECT_EQ(WebOrigin::Resolve("https://a.test/api/x?y", "../z"), "https://a.test/z");
    EXPECT_EQ(WebOrigin::Resolve("https://a.test/api/x", "http://a.test/api/x"), "http://a.test/api/x");
    EXPECT_FALSE(WebOrigin::Of("ftp://a.test/"));
    EXPECT_FALSE(WebOrigin::Of("not an address"));
}

TEST(HttpClientAnswers, LongerThanTheCapEndTheTransferWithoutKeepingIt) {
    std::atomic<std::size_t> sent{0};
    constexpr std::size_t kStream = 256u << 20;  // what the server would send if never stopped
    TestServer server([&](httplib::Server& s) {
        s.Get("/endless", [&](const httplib::Request&, httplib::Response& res) {
            // The library calls this again for each chunk. Returning false ends the stream, either
            // because the full amount was sent or because the write failed after the client closed
            // the connection; only chunks that were written are counted.
            res.set_chunked_content_provider("application/json", [&](size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, 'x');
                if (sent >= kStream || !sink.write(chunk.data(), chunk.size())) return false;
                sent += chunk.size();
                return true;
            });
        });
        // This answer states its length of 204800 bytes up front, while the chunked one never
        // does, so the cap is tested both against a known length and against a running total.
        s.Get("/announced", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200 * 1024, 'y'), "application/json");
        });
        s.Get("/small", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'z'), "application/json");
        });
    });
    HttpClient client;
    for (const char* path : {"/endless", "/announced"}) {
        HttpClientRequest request = Request(HttpMethod::Get, server.Url(path));
        // 100 * 1024 is 102400, the number expected in the error text below.
        request.maxResponseBytes = 100 * 1024;
        HttpClientResponse r = SendAndWait(client, request);
        EXPECT_EQ(r.state, HttpRequestState::Error) << path;
        EXPECT_NE(r.error.find("longer than 102400 bytes"), std::string::npos) << path << ": " << r.error;
        EXPECT_TRUE(r.body.empty()) << path;
    }
    // Socket buffers hold a few megabytes at most: the stream stopped near the cap.
    EXPECT_LT(sent.load(), std::size_t{32} << 20);
    HttpClientRequest small = Request(HttpMethod::Get, server.Url("/small"));
    small.maxResponseBytes = 1000;
    EXPECT_EQ(SendAndWait(client, small).body.size(), 1000u) << "an answer of exactly the cap is kept";
    EXPECT_EQ(HttpClientRequest{}.maxResponseBytes, std::size_t{8} << 20);
}

TEST(HttpClientPlainHttp, ReleaseBuildsRefuseItForHostsOffTheDeviceUnlessASettingAllowsIt) {
    struct Case {
        const char* url;
        bool refused;
    };
    // The expectation is taken from the policy itself, so the table holds in release builds and in
    // others.
    const bool release = PlainHttpPolicy::RefusesByDefault();
    const Case cases[] = {
        {"http://pay.example.com/api/x", release},
        {"http://10.0.0.5:8080/", release},
        {"http://127.0.0.1:9/", false},
        {"http://127.3.2.1/", false},
        {"http://localhost:9/", false},
        {"http://dev.localhost/", false},
        {"http://[::1]:9/", false},
        {"https://pay.example.com/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainHttpPolicy::Refusal(c.url).has_value(), c.refused) << c.url;
    // Other builds do not refuse plain HTTP, so the request below would really be sent.
    if (!release) return;

    // Refused before anything is resolved or sent, with the reason and a warning.
    HttpClient client;
    LogCapture log;
    HttpClientResponse r = SendAndWait(client, Request(HttpMethod::Get, "http://pay.example.com/api/x"));
    EXPECT_EQ(r.state, HttpRequestState::Error);
    EXPECT_NE(r.error.find("use https"), std::string::npos) << r.error;
    EXPECT_TRUE(log.AnyContains("allowPlainHttp"));

    TempDir dir;
    const std::string path = dir.File("settings.json");
    // The temporary stream is closed at the end of this statement, so Load reads a complete file.
    std::ofstream(path) << R"({"allowPlainHttp": true})";
    ASSERT_TRUE(Settings::Instance().Load(path));
    // A second capture starts after the settings are loaded, so it counts only the warnings of the
    // two permitted checks, which share a host and differ in path.
    LogCapture allowed;
    EXPECT_FALSE(PlainHttpPolicy::Refusal("http://pay.example.com/api/x"));
    EXPECT_FALSE(PlainHttpPolicy::Refusal("http://pay.example.com/api/y"));
    EXPECT_EQ(allowed.Count(LogLevel::Warning), 1) << "one warning per host";
    // Settings is one object for the whole process, so an empty file is loaded to keep the
    // permission from reaching later tests.
    std::ofstream(path) << "{}";
    Settings::Instance().Load(path);
}

TEST(SafeLogText, ShowsAShortPrefixWithoutQueriesOrTokens) {
    const std::string answer =
        R"({"code":0,"data":{"url":"http://127.0.0.1:4000/gs/pay?order_id=paypal_1_2&token=86cf8453","kyc":{"token":"abc\"def"},"escaped":"https:\/\/pay.test\/c?token=77"}})";
    const std::string shown = SafeLogText::Masked(answer);
    // "abc" and "def" are the two halves of one token with an escaped quote between them: masking
    // that stopped at that quote would leave "def" visible.
    for (const char* secret : {"86cf8453", "abc", "def", "77", "order_id"})
        EXPECT_EQ(shown.find(secret), std::string::npos) << secret << " in " << shown;
    EXPECT_NE(shown.find("http://127.0.0.1:4000/gs/pay?"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"(https:\/\/pay.test\/c?)"), std::string::npos) << shown;
    // The bytes \xE2\x80\xA6 are the UTF-8 ellipsis that replaces a hidden value. Here the value
    // runs to the end of the text, so ";x" is hidden too.
    EXPECT_EQ(SafeLogText::Masked("see http://a.test/p&token=42;x"), "see http://a.test/p&token=\xE2\x80\xA6")
        << "a token in an address without a query";
    EXPECT_NE(shown.find(R"("code":0)"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("kyc":{"token":")"), std::string::npos) << "the JSON stays readable: " << shown;

    // In form text the hidden value stops at the next "&", so PayerID survives. The name need not
    // start the pair, as in "url_params=token=EC-1", and the header style with a colon is masked
    // as well.
    EXPECT_EQ(SafeLogText::Masked("end_url=done&url_params=token=EC-1&PayerID=P&X-Token: zz"),
              "end_url=done&url_params=token=\xE2\x80\xA6&PayerID=P&X-Token: \xE2\x80\xA6");
    // An address alone keeps everything up to the question mark; one ellipsis stands for both
    // query and fragment.
    EXPECT_EQ(SafeLogText::Address("https://pay.test/checkout?token=9#f"),
              "https://pay.test/checkout?\xE2\x80\xA6");

    // For a body of 100 million bytes the text must stay under 200 and state the full size, while
    // the short answer at the end comes back unchanged with no size added.
    const std::string big(100 * 1000 * 1000, 'x');
    const std::string prefix = SafeLogText::Answer(big);
    EXPECT_LT(prefix.size(), 200u);
    EXPECT_NE(prefix.find("(100000000 bytes)"), std::string::npos) << prefix;
    EXPECT_EQ(SafeLogText::Answer(R"({"code":0})"), R"({"code":0})");
}

}  // namespace
}  // namespace engine
