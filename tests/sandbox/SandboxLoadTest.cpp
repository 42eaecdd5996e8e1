#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "sandbox/ApiSignature.h"
#include "sandbox/GameServerSandbox.h"
#include "sandbox/SandboxConfig.h"
#include "sandbox/SandboxServer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kKey = "load-test-key";
// What the game gives a request before it gives up (its default request time-out).
constexpr auto kClientTimeout = std::chrono::seconds(15);

int Connect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);  // EINPROGRESS: polled below
    return fd;
}

// One signed charge-catalogue request, made unique by its parameter "n".
std::string SignedRequest(int n, std::int64_t now) {
    Sandbox::ApiSignature::Params params = {{"n", std::to_string(n)}, {"timestamp", std::to_string(now)}};
    const std::string signature =
        Sandbox::ApiSignature::Sign(Sandbox::ApiSignature::BaseString(params, false), kKey);
    const std::string body =
        "n=" + std::to_string(n) + "&timestamp=" + std::to_string(now) + "&signature=" + signature;
    return "POST /api/charge/mall HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A client of its own socket: writes its request, reads the answer until the server closes.
struct Client {
    int fd = -1;
    std::string out;
    std::size_t sent = 0;
    std::string in;
    Clock::time_point start;
    bool done = false;

    bool Answered() const {
        return in.rfind("HTTP/1.1 200", 0) == 0 && in.find(R"("code":0)") != std::string::npos;
    }
};

// Drives every client at once from this thread, with poll(); each gets kClientTimeout.
void RunAll(std::vector<Client>& clients, const std::function<void()>& eachRound) {
    std::vector<pollfd> polled;
    std::vector<Client*> owners;
    for (;;) {
        polled.clear();
        owners.clear();
        const auto now = Clock::now();
        for (Client& c : clients) {
            if (c.done) continue;
            if (now - c.start > kClientTimeout) {
                c.done = true;
                continue;
            }
            polled.push_back({c.fd, static_cast<short>(c.sent < c.out.size() ? POLLOUT : POLLIN), 0});
            owners.push_back(&c);
        }
        if (polled.empty()) return;
        ::poll(polled.data(), polled.size(), 50);
        eachRound();
        for (std::size_t i = 0; i < polled.size(); ++i) {
            Client& c = *owners[i];
            if (polled[i].revents == 0) continue;
            if (c.sent < c.out.size()) {
                ssize_t n = ::send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
                if (n > 0) c.sent += static_cast<std::size_t>(n);
                if (n < 0 && errno != EAGAIN) c.done = true;
                continue;
            }
            char buffer[4096];
            ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) c.in.append(buffer, static_cast<std::size_t>(n));
            if (n == 0 || (n < 0 && errno != EAGAIN)) c.done = true;
        }
    }
}

// Sends a request's first bytes one at a time, a pause apart, and never finishes it.
struct SlowSender {
    int fd = -1;
    std::size_t sent = 0;
    Clock::time_point next;
};

TEST(SandboxLoad, FiveHundredClientsAtOnceAreAllAnsweredWhileTwentySlowSendersTrickle) {
    Sandbox::SandboxServer::Options options;
    options.readTimeoutSeconds = 2;
    Sandbox::SandboxServer server(options);
    Sandbox::SandboxConfig config;
    config.authKey = kKey;
    Sandbox::GameServerSandbox api(server, config);
    api.Install();
    ASSERT_TRUE(server.Start());

    // The slow senders first, each holding a connection by sending a byte every half second:
    // within the read time-out, so the server cannot tell them from a slow network.
    const std::string partial = "POST /api/charge/mall HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    const auto pause = std::chrono::milliseconds(500);
    std::vector<SlowSender> slow(20);
    for (SlowSender& s : slow) s = {Connect(server.port()), 0, Clock::now()};
    auto trickle = [&] {
        for (SlowSender& s : slow) {
            if (s.fd < 0 || Clock::now() < s.next) continue;
            const char byte = s.sent < partial.size() ? partial[s.sent] : 'x';
            if (::send(s.fd, &byte, 1, MSG_NOSIGNAL) == 1) ++s.sent;
            s.next = Clock::now() + pause;
        }
    };
    const auto warmUp = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < warmUp) {
        trickle();
        ::usleep(20 * 1000);
    }

    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    std::vector<Client> clients(500);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        clients[i].out = SignedRequest(static_cast<int>(i), now);
        clients[i].start = Clock::now();
        clients[i].fd = Connect(server.port());
    }
    RunAll(clients, trickle);
    int answered = 0;
    for (Client& c : clients) {
        answered += c.Answered() ? 1 : 0;
        ::close(c.fd);
    }
    EXPECT_EQ(answered, 500) << "every client got its answer within " << kClientTimeout.count() << " s";
    for (const SlowSender& s : slow) EXPECT_GT(s.sent, 2u) << "the slow senders kept sending";

    // A sender that stops for longer than the read time-out loses its connection.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    int closed = 0;
    for (SlowSender& s : slow) {
        pollfd p{s.fd, POLLIN, 0};
        char buffer[1024];
        while (Clock::now() < deadline) {
            if (::poll(&p, 1, 100) <= 0) continue;
            ssize_t n = ::recv(s.fd, buffer, sizeof buffer, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN)) {
                ++closed;
                break;
            }
        }
        ::close(s.fd);
    }
    EXPECT_EQ(closed, 20);
    server.Stop();
}

}  // namespace
