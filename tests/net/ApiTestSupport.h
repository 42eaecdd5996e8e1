#pragma once
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PreferenceStore.h"
#include "net/ApiConfig.h"
#include "net/ApiHttpManager.h"
#include "net/ServerTimeTool.h"
#include "net/WaittingCounter.h"
#include "support/TempDir.h"

namespace apitest {

inline constexpr const char* kAuthKey = "k3y-for-tests";
inline constexpr const char* kMessageKey = "0123456789abcdef0123456789abcdef";  // AES-256

inline NetWork::ApiConfig Config(const std::string& base, bool encrypt = false) {
    NetWork::ApiConfig config;
    config.payCenterUrl = base;
    config.authKey = kAuthKey;
    config.isOpenMessageEncrypt = encrypt;
    config.messageEncryptKey = kMessageKey;
    return config;
}

// Pins the server clock: every timestamp parameter reads `seconds` until the next call.
inline void PinServerTime(double seconds) {
    NetWork::ServerTimeTool::serverTimeSpanSeconds = seconds;
    NetWork::ServerTimeTool::realtimeSinceStartup = engine::Time::realtimeSinceStartup;
}

// Sets (or, with nullptr, removes) an environment variable and puts it back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Apply(const char* value) {
        value ? ::setenv(name_.c_str(), value, 1) : ::unsetenv(name_.c_str());
        ::tzset();
    }
    std::string name_;
    std::optional<std::string> old_;
};

// A loopback port nothing listens on: bound once to learn a free number, then closed.
inline int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A cpp-httplib server on 127.0.0.1 answering every path with `answer`, counting the requests
// and keeping the last one.
class TestServer {
  public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit TestServer(Answer answer) : answer_(std::move(answer)) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                last_ = req;
            }
            ++hits;
            answer_(req, res);
        };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        // One request per connection: stopping then never waits for an idle kept-alive one.
        server_.set_keep_alive_max_count(1);
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing before the accept loop runs; a server dropped at once (a test
        // that never reaches it) would otherwise leave the join waiting for ever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
    httplib::Request Last() {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_;
    }

    std::atomic<int> hits{0};
    int port = -1;

  private:
    Answer answer_;
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    httplib::Request last_;
};

inline TestServer::Answer Json(std::string body, int status = 200) {
    return [body = std::move(body), status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
    };
}

// A headless world with the game-server transport on the process's HTTP client, configured for
// `config`. Frames advance the game clock by 1/60 s while real time passes for the sockets.
class ApiTestWorld {
  public:
    explicit ApiTestWorld(NetWork::ApiConfig config) {
        engine::PreferenceStore::SetDefaultPath(":memory:");  // the device services keep nothing
        NetWork::ApiConfig::SetSource([config] { return config; });
        NetWork::WaittingCounter::Default().Reset();
        // Servers refuse timestamps far from their clock: start from now, as the game does, unless
        // a test pinned the time already.
        if (NetWork::ServerTimeTool::serverTimeSpanSeconds <= 0)
            NetWork::ServerTimeTool::Set(static_cast<double>(std::time(nullptr)));
        world_ = std::make_unique<engine::World>();
        world_->AddSystem(&engine::HttpClient::Default());
        manager = engine::GameObject::Create("ApiHttpManager")->AddComponent<NetWork::ApiHttpManager>();
    }
    ~ApiTestWorld() {
        world_->RemoveSystem(&engine::HttpClient::Default());
        world_.reset();
        NetWork::ApiConfig::SetSource({});
    }

    // Steps until done() holds or `seconds` of real time pass; answers done().
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) Frame();
        return done();
    }
    // Steps for a while of real time, for "nothing more happens" checks.
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    void Frame() {
        world_->Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::World& world() { return *world_; }

    NetWork::ApiHttpManager* manager = nullptr;

  private:
    std::unique_ptr<engine::World> world_;
};

using testsupport::TempDir;

}  // namespace apitest
