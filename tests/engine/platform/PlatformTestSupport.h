#pragma once
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace platformtest {

using testsupport::TempDir;

inline void WriteFile(const std::string& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file when
    // the function returns. Binary mode keeps CR and LF as given.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using testsupport::LogCapture;

// Sets (or, with nullopt, removes) an environment variable and puts it back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, std::optional<std::string> value) : _name(std::move(name)) {
        // The old value is copied before Apply, because setenv may invalidate the pointer from
        // getenv. A variable that was not set leaves _old as nullopt, and the destructor then
        // removes it again.
        if (const char* old = std::getenv(_name.c_str())) _old = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(_old); }

  private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            ::setenv(_name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(_name.c_str());
    }
    std::string _name;
    std::optional<std::string> _old;
};

// Calls `step` until `done` holds or `seconds` of real time pass; answers `done()`.
inline bool RunUntil(const std::function<bool()>& done, const std::function<void()>& step,
                     double seconds = 10.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is asked before the first step, so one that already holds runs no step.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a last step that finishes past the deadline still counts.
    return done();
}

// A cpp-httplib server on 127.0.0.1, on a port of its own, answering in a thread.
class TestServer {
  public:
    explicit TestServer(const std::function<void(httplib::Server&)>& routes) {
        routes(server);
        port = server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { server.listen_after_bind(); });
        // stop() does nothing before the accept loop runs; a server dropped at once (a test
        // that never reaches it) would otherwise leave the join waiting for ever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = -1;

  private:
    std::thread _thread;
};

// A socket bound on 127.0.0.1. Listening, it accepts connections into its backlog and never
// answers; closed, its port refuses connections.
class RawSocket {
  public:
    explicit RawSocket(bool listening) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // The port was left at zero, which asks the kernel for a free one; reading the address
        // back tells which it chose.
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        if (listening) {
            ::listen(_fd, 16);
        } else {
            ::close(_fd);
            // Marks the descriptor as closed, so the destructor does not close a number that may
            // belong to something else by then.
            _fd = -1;
        }
    }
    ~RawSocket() {
        if (_fd >= 0) ::close(_fd);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int port = 0;

  private:
    int _fd = -1;
};

}  // namespace platformtest
