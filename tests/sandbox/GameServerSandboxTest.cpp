#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Settings.h"
#include "net/ApiTestSupport.h"
#include "net/ChargeCreateRequest.h"
#include "net/ChargeCreateResponse.h"
#include "net/ChargeMallRequest.h"
#include "net/ChargeMallResponse.h"
#include "net/ChargeWebviewCommitRequest.h"
#include "net/ChargeWebviewCommitResponse.h"
#include "net/CraeteOrderPayCRequest.h"
#include "net/CraeteOrderPayCResponse.h"
#include "net/KYCCompleteRequest.h"
#include "net/KYCOptionalGetRewardRequest.h"
#include "net/KYCOptionalGetRewardResponse.h"
#include "net/KYCStatusRequest.h"
#include "net/KYCStatusResponse.h"
#include "net/QueryOrderPayCRequest.h"
#include "net/QueryOrderPayCResponse.h"
#include "sandbox/EmbeddedBackend.h"
#include "sandbox/GameServerSandbox.h"
#include "sandbox/PaymentPage.h"
#include "sandbox/SandboxConfig.h"
#include "sandbox/SandboxServer.h"
#include "support/LogCapture.h"

using testsupport::LogCapture;

namespace {

using namespace NetWork;
using apitest::ApiTestWorld;
using Callback = HttpRequest::delegate_OnResult;
using Maker = std::function<std::shared_ptr<HttpRequest>(Callback)>;

Sandbox::SandboxConfig TestConfig(std::function<std::int64_t()> clock = {}) {
    Sandbox::SandboxConfig config;
    config.clock = std::move(clock);
    config.authKey = apitest::kAuthKey;
    config.messageEncryptKey = apitest::kMessageKey;
    config.isOpenMessageEncrypt = true;
    return config;
}

// The game-server API on a sandbox host of its own.
class Backend {
  public:
    explicit Backend(const std::string& database = ":memory:", std::function<std::int64_t()> clock = {})
        : server_(Options(database)), api_(server_, TestConfig(clock)) {
        server_.http().set_keep_alive_max_count(1);  // stopping never waits for an idle connection
        server_.http().set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard<std::mutex> lock(mutex_);
            captured_.push_back({req.path, req.body, req.get_header_value("Content-Type")});
        });
        api_.Install();
        started = server_.Start();
        // The game's clock starts where the server's is.
        apitest::PinServerTime(static_cast<double>(clock ? clock() : std::time(nullptr)));
    }
    ~Backend() { server_.Stop(); }
    std::string Base() const { return server_.baseUrl(); }
    int Port() const { return server_.port(); }
    Sandbox::GameServerSandbox& api() { return api_; }
    // A request as it arrived, to be sent again as it stands.
    struct Captured {
        std::string path, body, type;
    };
    Captured Last() {
        std::lock_guard<std::mutex> lock(mutex_);
        return captured_.empty() ? Captured{} : captured_.back();
    }
    std::int64_t Count(const char* table) {
        std::int64_t count = -1;
        server_.WithDatabase([&](sqlite3* db) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, (std::string("SELECT COUNT(*) FROM ") + table).c_str(), -1, &stmt,
                               nullptr);
            if (sqlite3_step(stmt) == SQLITE_ROW) count = sqlite3_column_int64(stmt, 0);
            sqlite3_finalize(stmt);
        });
        return count;
    }
    bool started = false;

  private:
    static Sandbox::SandboxServer::Options Options(const std::string& database) {
        Sandbox::SandboxServer::Options options;
        options.databasePath = database;
        return options;
    }
    Sandbox::SandboxServer server_;
    Sandbox::GameServerSandbox api_;
    std::mutex mutex_;
    std::vector<Captured> captured_;
};

// Sends the request through the transport and steps until its answer (or 10 s). The client's
// clock moves on a second first: the sandbox serves a signed request only once, and these tests
// send the same request faster than a player could.
std::shared_ptr<Response> Await(ApiTestWorld& world, const Maker& make,
                                const std::function<void(HttpRequest&)>& adjust = {}) {
    apitest::PinServerTime(std::floor(ServerTimeTool::ServerTimeSpanSeconds()) + 1);
    auto got = std::make_shared<std::shared_ptr<Response>>();
    auto request = make([got](std::shared_ptr<Response> r) { *got = std::move(r); });
    if (adjust) adjust(*request);
    request->isGet ? request->Get() : request->Post();
    world.RunUntil([&] { return *got != nullptr; });
    return *got;
}

template <class T>
std::shared_ptr<T> As(const std::shared_ptr<Response>& response) {
    return std::dynamic_pointer_cast<T>(response);
}

std::shared_ptr<ChargeCreateResponse> CreateCharge(ApiTestWorld& world, const std::string& channel,
                                                   int chargeId) {
    return As<ChargeCreateResponse>(Await(world, [&](Callback cb) {
        return std::make_shared<ChargeCreateRequest>("", channel, chargeId, cb);
    }));
}

std::shared_ptr<ChargeWebviewCommitResponse> Commit(ApiTestWorld& world, const std::string& orderId,
                                                    const std::string& endUrl = "") {
    return As<ChargeWebviewCommitResponse>(Await(world, [&](Callback cb) {
        return std::make_shared<ChargeWebviewCommitRequest>(orderId, endUrl, "", cb);
    }));
}

// What a press on a page button posts.
httplib::Result Press(const Backend& backend, const char* action, const std::string& pageUrl) {
    const std::string orderId =
        pageUrl.substr(pageUrl.find("order_id=") + 9, pageUrl.find('&') - pageUrl.find("order_id=") - 9);
    const std::string token = pageUrl.substr(pageUrl.find("token=") + 6);
    httplib::Client client("127.0.0.1", backend.Port());
    return client.Post(action, httplib::Params{{"order_id", orderId}, {"token", token}});
}

TEST(GameServerSandbox, AChargePaidOnItsPageIsCommittedAsPaidAndCreditedOnce) {
    Backend backend;
    ASSERT_TRUE(backend.started);
    ApiTestWorld world(apitest::Config(backend.Base()));
    LogCapture log;
    auto created = CreateCharge(world, "paypal", 3);
    ASSERT_TRUE(created && created->data) << (created ? created->error : "no answer");
    ASSERT_EQ(created->code, 0);
    const auto& data = *created->data;
    EXPECT_EQ(data.step, "webview");
    EXPECT_EQ(data.charge_id, 3);
    EXPECT_EQ(data.order_id.rfind("paypal_3_", 0), 0u) << data.order_id;
    EXPECT_FALSE(data.IsInRisk());
    ASSERT_EQ(data.url.rfind(backend.Base() + "/gs/pay?", 0), 0u) << data.url;
    ASSERT_TRUE(data.monitor);
    EXPECT_EQ(data.monitor->sub_string, Sandbox::PaymentPage::EndMarks());

    httplib::Client browser("127.0.0.1", backend.Port());
    auto page = browser.Get(data.url.substr(backend.Base().size()));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find(">Pay</button>"), std::string::npos);
    EXPECT_NE(page->body.find(">Cancel</button>"), std::string::npos);
    EXPECT_NE(page->body.find("$20.00"), std::string::npos);

    auto pressed = Press(backend, Sandbox::PaymentPage::kPayPath, data.url);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->status, 303);
    const std::string end = pressed->get_header_value("Location");
    EXPECT_NE(end.find(data.monitor->sub_string[0]), std::string::npos) << "leads to an end mark: " << end;

    auto committed = Commit(world, data.order_id, backend.Base() + end);
    ASSERT_TRUE(committed && committed->data) << (committed ? committed->error : "no answer");
    EXPECT_EQ(committed->code, 0);
    EXPECT_EQ(committed->data->status, 3);
    EXPECT_EQ(committed->data->order_id, data.order_id);
    EXPECT_EQ(committed->data->channel, "paypal");
    ASSERT_TRUE(committed->data->balance && committed->data->charge_amount);
    EXPECT_EQ(committed->data->balance->chips, 20000);
    EXPECT_DOUBLE_EQ(committed->data->charge_amount->money, 20);
    EXPECT_EQ(Commit(world, data.order_id)->data->balance->chips, 20000) << "a second commit credits nothing";
    EXPECT_EQ(backend.api().store().FindOrder(data.order_id)->end_url, backend.Base() + end)
        << "a later commit without an end address keeps the stored one";
    const std::string token = data.url.substr(data.url.find("token=") + 6);
    ASSERT_GE(token.size(), 16u);
    for (const LogCapture::Line& line : log.lines)
        EXPECT_EQ(line.text.find(token.substr(0, 12)), std::string::npos)
            << "a page token in the log: " << line.text;
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[charge/create/]")) << "the exchange was logged";
}

std::int64_t AnswerCode(const httplib::Result& res) {
    if (!res || res->status != 200) return -1;
    auto envelope = JsonValue::Parse(res->body);
    const JsonValue* code = envelope ? envelope->Find("code") : nullptr;
    return code && code->IsInteger() ? code->AsInteger() : -1;
}

TEST(GameServerSandbox, ACapturedRequestIsServedOnceAndAStaleOneNever) {
    std::atomic<std::int64_t> now{static_cast<std::int64_t>(std::time(nullptr))};
    Backend backend(":memory:", [&now] { return now.load(); });
    ApiTestWorld world(apitest::Config(backend.Base(), /*encrypt=*/true));
    const std::function<void(HttpRequest&)> encodings[] = {{}, [](HttpRequest& r) { r.UseEncrypt(); }};
    std::int64_t orders = 0;
    for (const auto& encoding : encodings) {
        auto created = As<ChargeCreateResponse>(Await(
            world, [](Callback cb) { return std::make_shared<ChargeCreateRequest>("", "paypal", 3, cb); },
            encoding));
        ASSERT_TRUE(created && created->data) << (created ? created->error : "no answer");
        EXPECT_EQ(backend.Count("gs_orders"), ++orders);
        const Backend::Captured captured = backend.Last();
        ASSERT_EQ(captured.path, "/api/charge/create/");

        // Twenty copies of the signed request, all at once: none is served again.
        std::vector<std::int64_t> codes(20, 0);
        std::vector<std::thread> senders;
        for (std::size_t i = 0; i < codes.size(); ++i)
            senders.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", backend.Port());
                codes[i] = AnswerCode(client.Post(captured.path, captured.body, captured.type.c_str()));
            });
        for (std::thread& sender : senders) sender.join();
        for (std::int64_t code : codes) EXPECT_EQ(code, HttpRespCode::SignError);
        EXPECT_EQ(backend.Count("gs_orders"), orders) << "replays made no order";
    }

    // The server's clock far ahead of the client's, then far behind it: both refused, nothing stored.
    for (std::int64_t shift : {400, -400}) {
        now += shift;
        auto refused = Await(
            world, [](Callback cb) { return std::make_shared<ChargeCreateRequest>("", "paypal", 3, cb); });
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, HttpRespCode::SignError) << shift << ": " << refused->error;
        EXPECT_NE(refused->error.find("timestamp"), std::string::npos) << refused->error;
        now -= shift;
    }
    EXPECT_EQ(backend.Count("gs_orders"), orders);
    // A signature is kept only while its timestamp could still be accepted.
    now += 400;
    apitest::PinServerTime(static_cast<double>(now.load()));
    EXPECT_EQ(Await(world, [](Callback cb) { return std::make_shared<ChargeMallRequest>(cb); })->code, 0);
    EXPECT_EQ(backend.Count("gs_signatures"), 1) << "only the newest is left";
}

TEST(GameServerSandbox, OrdersNotPaidOnTheirPageAreNotCommittedAsPaid) {
    Backend backend;
    ApiTestWorld world(apitest::Config(backend.Base()));
    auto open = CreateCharge(world, "cash_app", 1);
    ASSERT_TRUE(open && open->data);
    EXPECT_EQ(Commit(world, open->data->order_id)->data->status, 0) << "closing the page before paying";

    auto cancelled = Press(backend, Sandbox::PaymentPage::kCancelPath, open->data->url);
    ASSERT_TRUE(cancelled);
    EXPECT_NE(cancelled->get_header_value("Location").find(Sandbox::PaymentPage::kCancelledMark),
              std::string::npos);
    EXPECT_EQ(Commit(world, open->data->order_id)->data->status, 9);
    EXPECT_EQ(Press(backend, Sandbox::PaymentPage::kPayPath, open->data->url)->status, 409)
        << "no pay after cancel";

    auto other = CreateCharge(world, "paypal", 2);
    std::string forged = other->data->url;
    forged.replace(forged.size() - 4, 4, "0000");
    EXPECT_EQ(Press(backend, Sandbox::PaymentPage::kPayPath, forged)->status, 404) << "a wrong page token";
    httplib::Client browser("127.0.0.1", backend.Port());
    EXPECT_EQ(browser.Get(forged.substr(backend.Base().size()))->status, 404);
    EXPECT_EQ(Commit(world, other->data->order_id)->data->status, 0);
}

TEST(GameServerSandbox, EveryBodyEncodingTheClientCanSendIsVerified) {
    Backend backend;
    ApiTestWorld world(apitest::Config(backend.Base(), /*encrypt=*/true));
    struct Case {
        const char* name;
        std::function<void(HttpRequest&)> adjust;
    };
    const Case cases[] = {
        {"form", {}},
        {"multipart with a file", [](HttpRequest& r) { r.AddFile(std::string("\x00\xff file bytes", 13)); }},
        {"json", [](HttpRequest& r) { r.useRawData = true; }},
        {"encrypted json", [](HttpRequest& r) { r.UseEncrypt(); }},
        {"compressed answer", [](HttpRequest& r) { r.UseGZipCompress(); }},
        {"get", [](HttpRequest& r) { r.isGet = true; }},
        {"get with awkward values",
         [](HttpRequest& r) {
             r.isGet = true;
             r.AddParam("head_picture", "a&b=c");
             r.AddParam("note", "1+1 = 2 #%26 ü");
         }},
        {"form with awkward values", [](HttpRequest& r) { r.AddParam("head_picture", "a&b=c+d %26 ü"); }},
    };
    for (const Case& c : cases) {
        auto answer = As<KYCStatusResponse>(Await(
            world, [](Callback cb) { return std::make_shared<KYCStatusRequest>("L1", cb); }, c.adjust));
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->code, 0) << c.name << ": " << answer->error;
        ASSERT_TRUE(answer->data) << c.name;
        EXPECT_EQ(answer->data->kyc_level, "L1") << c.name;
    }
}

TEST(GameServerSandbox, RequestsNotSignedWithTheKeyAreRefusedWithSignError) {
    Backend backend(":memory:", [] { return std::int64_t{1000}; });
    httplib::Client raw("127.0.0.1", backend.Port());
    // a7d9...: printf '%s%s' 'kyc_level=L1&timestamp=1000' 'k3y-for-tests' | sha1sum
    const std::string good = "a7d99aa63d7a98db97e5a9660fd923639230f8b9";
    // a26d...: printf '%s%s' 'kyc_level=L1&timestamp=1001' 'k3y-for-tests' | sha1sum
    const std::string goodLater = "a26df853a775be58d7da06d1fdcb13b6b5cd141b";
    // e6b7...: printf '%s%s' 'encrypted=AAAA&timestamp=1000' 'k3y-for-tests' | sha1sum
    const std::string goodEnvelope = "e6b756595e02cc3c91e116d4396f301159188646";
    struct Case {
        const char* name;
        std::string body;
        const char* type;
        int code;
    };
    const Case cases[] = {
        {"signed", "kyc_level=L1&timestamp=1000&signature=" + good, "application/x-www-form-urlencoded", 0},
        {"tampered value", "kyc_level=L2&timestamp=1000&signature=" + good,
         "application/x-www-form-urlencoded", 1099},
        {"uppercase digest", "kyc_level=L1&timestamp=1000&signature=A7D99AA63D7A98DB97E5A9660FD923639230F8B9",
         "application/x-www-form-urlencoded", 1099},
        {"unsigned", "kyc_level=L1&timestamp=1000", "application/x-www-form-urlencoded", 1099},
        {"signed twice", "kyc_level=L1&timestamp=1000&signature=" + good + "&signature=" + good,
         "application/x-www-form-urlencoded", 1099},
        {"json", R"({"kyc_level":"L1","timestamp":"1001","signature":")" + goodLater + "\"}",
         "application/json", 0},
        {"json tampered", R"({"kyc_level":"L3","timestamp":"1001","signature":")" + goodLater + "\"}",
         "application/json", 1099},
        {"envelope that does not open",
         R"({"encrypted":"AAAA","timestamp":1000,"signature":")" + goodEnvelope + "\"}", "application/json",
         1099},
        {"envelope tampered", R"({"encrypted":"AAAB","timestamp":1000,"signature":")" + goodEnvelope + "\"}",
         "application/json", 1099},
    };
    for (const Case& c : cases) {
        auto res = raw.Post("/api/kyc/status", c.body, c.type);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, 200) << c.name;
        auto envelope = JsonValue::Parse(res->body);
        ASSERT_TRUE(envelope) << c.name;
        EXPECT_EQ(envelope->Find("code")->AsInteger(), c.code) << c.name << ": " << res->body;
    }

    for (auto config : {apitest::Config(backend.Base()), apitest::Config(backend.Base(), true)}) {
        config.authKey = "another-key";
        config.messageEncryptKey = "fedcba9876543210";  // wrong too, for the encrypted case
        ApiTestWorld world(config);
        auto refused = Await(
            world, [](Callback cb) { return std::make_shared<KYCStatusRequest>("L1", cb); },
            [](HttpRequest& r) { r.UseEncrypt(); });
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, HttpRespCode::SignError) << refused->error;
    }
}

TEST(GameServerSandbox, BadInputIsRefusedBeforeItIsUsed) {
    Backend backend;
    ApiTestWorld world(apitest::Config(backend.Base()));
    struct Case {
        const char* name;
        Maker make;
        std::int32_t code;
    };
    const Case cases[] = {
        {"unknown channel",
         [](Callback cb) { return std::make_shared<ChargeCreateRequest>("", "bitcoin", 3, cb); }, 20001},
        {"no such pack",
         [](Callback cb) { return std::make_shared<ChargeCreateRequest>("", "paypal", 99, cb); }, 20001},
        {"odd method",
         [](Callback cb) { return std::make_shared<ChargeCreateRequest>("../x", "paypal", 1, cb); },
         HttpRespCode::HttpStatusError},
        {"order id with odd characters",
         [](Callback cb) { return std::make_shared<ChargeWebviewCommitRequest>("x' OR 1=1 --", "", "", cb); },
         20001},
        {"unknown order",
         [](Callback cb) { return std::make_shared<ChargeWebviewCommitRequest>("paypal_1_1", "", "", cb); },
         20001},
        {"end url too long",
         [](Callback cb) {
             return std::make_shared<ChargeWebviewCommitRequest>("paypal_1_1", std::string(3000, 'u'), "",
                                                                 cb);
         },
         20001},
        {"empty level", [](Callback cb) { return std::make_shared<KYCStatusRequest>("", cb); }, 20001},
        {"kyc type out of range",
         [](Callback cb) { return std::make_shared<KYCCompleteRequest>("L1", 1000, cb); }, 20001},
        {"unknown pay-center order",
         [](Callback cb) { return std::make_shared<QueryOrderPayCRequest>("nope", cb); }, 20001},
        {"a parameter twice",
         [](Callback cb) {
             auto r = std::make_shared<KYCStatusRequest>("L1", cb);
             r->AddParam("kyc_level", "L2");
             return r;
         },
         20001},
        {"unknown path",
         [](Callback cb) {
             auto r = std::make_shared<KYCStatusRequest>("L1", cb);
             r->api = "no/such/path";
             return r;
         },
         HttpRespCode::HttpStatusError},
    };
    for (const Case& c : cases) {
        auto answer = Await(world, c.make, [](HttpRequest& r) { r.repeat = 1; });
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->code, c.code) << c.name << ": " << answer->error;
    }
    auto mall = As<ChargeMallResponse>(
        Await(world, [](Callback cb) { return std::make_shared<ChargeMallRequest>(cb); }));
    ASSERT_TRUE(mall && mall->data);
    EXPECT_EQ(mall->data->list.size(), 7u) << "the sandbox keeps working after refusals";
}

TEST(GameServerSandbox, OrdersAndChecksSurviveARestartOnTheSameDatabaseFile) {
    apitest::TempDir dir;
    const std::string file = dir.File("sandbox.sqlite");
    std::string orderId, appOrderId;
    {
        Backend backend(file);
        ApiTestWorld world(apitest::Config(backend.Base()));
        auto created = CreateCharge(world, "paypal", 4);
        ASSERT_TRUE(created && created->data);
        orderId = created->data->order_id;
        ASSERT_EQ(Press(backend, Sandbox::PaymentPage::kPayPath, created->data->url)->status, 303);
        auto order = As<CraeteOrderPayCResponse>(Await(world, [](Callback cb) {
            return std::make_shared<CraeteOrderPayCRequest>("cash_app", 5, 0, cb);
        }));
        ASSERT_TRUE(order && order->data) << (order ? order->error : "");
        appOrderId = order->data->app_order_id;
        EXPECT_DOUBLE_EQ(order->data->amount, 100);
        EXPECT_EQ(
            Await(world, [](Callback cb) { return std::make_shared<KYCCompleteRequest>("L1", 2, cb); })->code,
            0);
    }
    Backend restarted(file);
    ApiTestWorld world(apitest::Config(restarted.Base()));
    EXPECT_EQ(Commit(world, orderId)->data->status, 3);
    auto query = As<QueryOrderPayCResponse>(
        Await(world, [&](Callback cb) { return std::make_shared<QueryOrderPayCRequest>(appOrderId, cb); }));
    ASSERT_TRUE(query && query->data);
    EXPECT_EQ(query->data->source_name, "cash_app");
    auto status = As<KYCStatusResponse>(
        Await(world, [](Callback cb) { return std::make_shared<KYCStatusRequest>("L1", cb); }));
    EXPECT_EQ(status->data->status, 2);
    auto reward = [&] {
        return As<KYCOptionalGetRewardResponse>(Await(
            world, [](Callback cb) { return std::make_shared<KYCOptionalGetRewardRequest>("L1", cb); }));
    };
    EXPECT_EQ(reward()->data->reward_bonus, 5);
    EXPECT_EQ(reward()->data->reward_bonus, 0) << "paid once";
}

TEST(GameServerSandbox, TheEmbeddedBackendServesTheGameWithTheKeysItHandsOut) {
    Sandbox::EmbeddedBackend backend;
    ASSERT_TRUE(backend.Start());
    EXPECT_EQ(backend.payCenterUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(backend.config().authKey.size(), 32u);
    EXPECT_NE(backend.config().authKey, Sandbox::EmbeddedBackend().config().authKey);
    ApiConfig config;
    config.payCenterUrl = backend.payCenterUrl();
    config.authKey = backend.config().authKey;
    config.isOpenMessageEncrypt = true;
    config.messageEncryptKey = backend.config().messageEncryptKey;
    ApiTestWorld world(config);
    auto mall = As<ChargeMallResponse>(Await(
        world, [](Callback cb) { return std::make_shared<ChargeMallRequest>(cb); },
        [](HttpRequest& r) { r.UseEncrypt(); }));
    ASSERT_TRUE(mall && mall->data) << (mall ? mall->error : "no answer");
    EXPECT_EQ(mall->data->list[2].posision, 20000);
    backend.Stop();
    EXPECT_FALSE(backend.running());
}

TEST(SandboxConfig, KeysComeFromTheSecretsAndMissingOnesAreNamed) {
    apitest::TempDir dir;
    const std::string path = dir.File("settings.json");
    struct Case {
        const char* settings;
        const char* authKey;
        const char* messageKey;
        const char* problem;  // nullptr: usable
    };
    const Case cases[] = {
        {R"({})", nullptr, nullptr, "DASHVALE_AUTH_KEY"},
        {R"({"authKey":"in-the-settings-text"})", nullptr, nullptr, "DASHVALE_AUTH_KEY"},
        {R"({})", "sign", nullptr, nullptr},
        {R"({"isOpenMessageEncrypt":true})", "sign", nullptr, "DASHVALE_MESSAGE_ENCRYPT_KEY"},
        {R"({"isOpenMessageEncrypt":true})", "sign", "short", "16, 24 or 32"},
        {R"({"isOpenMessageEncrypt":true})", "sign", "0123456789abcdef", nullptr},
    };
    for (const Case& c : cases) {
        std::ofstream(path) << c.settings;
        c.authKey ? ::setenv("DASHVALE_AUTH_KEY", c.authKey, 1) : ::unsetenv("DASHVALE_AUTH_KEY");
        c.messageKey ? ::setenv("DASHVALE_MESSAGE_ENCRYPT_KEY", c.messageKey, 1)
                     : ::unsetenv("DASHVALE_MESSAGE_ENCRYPT_KEY");
        engine::Settings settings;
        ASSERT_TRUE(settings.Load(path));
        std::string problem;
        auto config = Sandbox::SandboxConfig::FromSettings(settings, &problem);
        if (c.problem) {
            EXPECT_FALSE(config) << c.settings;
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        } else {
            ASSERT_TRUE(config) << problem;
            EXPECT_EQ(config->authKey, c.authKey);
        }
    }
    ::unsetenv("DASHVALE_AUTH_KEY");
    ::unsetenv("DASHVALE_MESSAGE_ENCRYPT_KEY");
}

}  // namespace

namespace NetWork {
namespace {

TEST(GameServerSandbox, TheRiskSwitchHoldsChargesUntilAnHourAheadOrSinceAnHourAgo) {
    for (const char* hold : {"future", "past"}) {
        apitest::TempDir dir;
        std::ofstream(dir.File("settings.json")) << "{\"gameServerSandboxRisk\": \"" << hold << "\"}";
        engine::Settings switches;
        ASSERT_TRUE(switches.Load(dir.File("settings.json")));
        Sandbox::EmbeddedBackend backend;
        ASSERT_TRUE(backend.Start(":memory:", &switches));
        ApiConfig config;
        config.payCenterUrl = backend.payCenterUrl();
        config.authKey = backend.config().authKey;
        ApiTestWorld world(config);
        std::shared_ptr<ChargeCreateResponse> created = CreateCharge(world, "paypal", 3);
        ASSERT_TRUE(created && created->data) << hold;
        EXPECT_EQ(created->data->step, "risk_control");
        ASSERT_TRUE(created->data->risk_charge_end_time);
        const std::int64_t offset = *created->data->risk_charge_end_time - std::time(nullptr);
        EXPECT_NEAR(static_cast<double>(offset), std::string(hold) == "future" ? 3600.0 : -3600.0, 5.0);
        EXPECT_EQ(created->data->IsInRisk(), std::string(hold) == "future");
        EXPECT_FALSE(created->data->url.empty()) << "a page for when the hold is over";
        backend.Stop();
    }
}

}  // namespace
}  // namespace NetWork
