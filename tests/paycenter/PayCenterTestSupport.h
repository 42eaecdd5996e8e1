#pragma once
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"
#include "net/HelperFuncs.h"
#include "net/ServerTimeTool.h"
#include "net/WaittingCounter.h"
#include "paycenter/PayCenterConfig.h"
#include "paycenter/PayCenterHttpManager.h"
#include "paycenter/PayCenterRequest.h"
#include "sandbox/PayCenterSandbox.h"
#include "sandbox/SandboxServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace paycentertest {

inline constexpr const char* kAppKey = "dv-test-key";
inline constexpr const char* kSecret = "0123456789abcdef";  // 16 bytes: also the helper-script AES key
inline constexpr std::int32_t kUserId = 12345;

using testsupport::LogCapture;

// A loopback port nothing listens on: bound once to learn a free number, then closed.
inline int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t length = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    ::close(fd);
    return ntohs(addr.sin_port);
}

using testsupport::TempDir;

// A headless world with an HTTP client and the pay-center transport, the configuration and user
// id installed, the server clock at the real time, and a waiting indicator that keeps count.
class PayCenterWorld : public testing::Test {
  protected:
    void SetUp() override {
        config.payCenterAppKey = kAppKey;
        config.payCenterAppSecret = kSecret;
        config.buildCode = "1.0.7";
        NetWorkPayC::PayCenterConfig::SetSource([this] { return config; });
        NetWork::HelperFuncs::SetUserIdProvider([] { return kUserId; });
        NetWork::WaittingIndicator::Install(&waiting);
        world = std::make_unique<engine::World>();
        world->AddSystem(&client);
        SetServerTime(static_cast<double>(std::time(nullptr)));
    }
    void TearDown() override {
        world.reset();
        NetWork::WaittingIndicator::Uninstall(&waiting);
        NetWork::HelperFuncs::SetUserIdProvider({});
        NetWorkPayC::PayCenterConfig::SetSource({});
        NetWorkPayC::PayCenterHttpManager::APIURL.clear();
    }

    // The transport, talking to `baseUrl`.
    NetWorkPayC::PayCenterHttpManager* StartManager(const std::string& baseUrl) {
        config.payCenterUrl = baseUrl;
        NetWorkPayC::PayCenterHttpManager::APIURL.clear();
        auto* manager = engine::GameObject::Create("PayCenterHttpManager")
                            ->AddComponent<NetWorkPayC::PayCenterHttpManager>();
        manager->UseClient(client);
        world->Step(1.0f / 60);  // Start() forms the base address
        return manager;
    }

    static void SetServerTime(double unixSeconds) {
        NetWork::ServerTimeTool::serverTimeSpanSeconds = unixSeconds;
        NetWork::ServerTimeTool::realtimeSinceStartup = engine::Time::realtimeSinceStartup;
    }

    // Steps frames whose length is the real time that passed, so game-clock waits and network
    // round trips keep their real proportions. Bounded by `limitSeconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double limitSeconds = 20) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto now = std::chrono::steady_clock::now();
            if (std::chrono::duration<double>(now - start).count() > limitSeconds) return false;
            world->Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return true;
    }
    // Posts (or, for isGet requests, gets) and waits for the first answer.
    std::optional<std::string> Exchange(const std::shared_ptr<NetWorkPayC::PayCenterRequest>& request) {
        std::optional<std::string> answer;
        request->OnResult.Attach([&answer](std::string text) { answer = std::move(text); });
        if (request->isGet)
            request->Get();
        else
            request->Post();
        StepUntil([&] {
            return answer.has_value() || !NetWorkPayC::PayCenterHttpManager::IsInFlight(request->api);
        });
        return answer;
    }

    NetWorkPayC::PayCenterConfig config;
    NetWork::WaittingCounter waiting;
    engine::HttpClient client;
    std::unique_ptr<engine::World> world;
};

// The sandbox pay center on a loopback host with its SQLite file in a temporary folder.
class SandboxHost {
  public:
    explicit SandboxHost(Sandbox::PayCenterSandbox::Options options = Defaults())
        : server_({"127.0.0.1", 0, dir_.File("sandbox.db")}), payCenter_(server_, std::move(options)) {
        // One exchange per connection: a client's idle connection must not hold up the stop.
        server_.http().set_keep_alive_max_count(1);
        started_ = server_.Start();
    }
    ~SandboxHost() { server_.Stop(); }  // no handler may run once the pay center is gone
    static Sandbox::PayCenterSandbox::Options Defaults() {
        Sandbox::PayCenterSandbox::Options options;
        options.appKey = kAppKey;
        options.appSecret = kSecret;
        return options;
    }
    bool started() const { return started_; }
    std::string baseUrl() const { return server_.baseUrl(); }
    int port() const { return server_.port(); }
    Sandbox::SandboxServer& server() { return server_; }
    long long Count(const char* sql) {
        long long count = -1;
        server_.WithDatabase([&](sqlite3* db) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                count = sqlite3_column_int64(stmt, 0);
            sqlite3_finalize(stmt);
        });
        return count;
    }

  private:
    TempDir dir_;
    Sandbox::SandboxServer server_;
    Sandbox::PayCenterSandbox payCenter_;
    bool started_ = false;
};

}  // namespace paycentertest
