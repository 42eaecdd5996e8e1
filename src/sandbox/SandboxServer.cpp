#include "sandbox/SandboxServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "sandbox/SandboxWorkers.h"

namespace Sandbox {

SandboxServer::SandboxServer(Options options)
    : options_(std::move(options)), http_(std::make_unique<httplib::Server>()) {
    // Payment pages and API answers are small; anything large is a mistake or an attack.
    http_->set_payload_max_length(1 << 20);
    http_->set_read_timeout(std::max(1, options_.readTimeoutSeconds), 0);
    http_->set_write_timeout(5, 0);
    // An idle kept-alive connection holds a worker: let it go soon.
    http_->set_keep_alive_timeout(2);
    http_->set_tcp_nodelay(true);  // accepted connections inherit it from the listening socket
    const std::size_t most = std::max<std::size_t>(1, options_.maxWorkers);
    http_->new_task_queue = [most] { return new SandboxWorkers(std::min<std::size_t>(8, most), most); };
    // The library listens with a queue of 5 and lets two servers share a port (SO_REUSEPORT):
    // take the socket here, reuse only the address, and lengthen the queue once it listens.
    http_->set_socket_options([this](int socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = socket;
    });
}

SandboxServer::~SandboxServer() {
    Stop();
}

bool SandboxServer::Start() {
    if (running_) return true;
    int rc = sqlite3_open_v2(options_.databasePath.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        engine::Log::Error("sandbox: cannot open its database " + options_.databasePath + ": " +
                           (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    port_ = options_.port > 0 ? (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1)
                              : http_->bind_to_any_port(options_.host);
    if (port_ <= 0) {
        engine::Log::Error("sandbox: cannot listen on " + options_.host + ":" +
                           std::to_string(options_.port));
        return false;
    }
    if (listenSocket_ < 0 || ::listen(listenSocket_, kListenBacklog) != 0)
        engine::Log::Warning("sandbox: the listen queue stays short; many clients at once may wait");
    running_ = true;
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // The library's stop() does nothing until its loop runs: a Stop() right after Start() (a
    // program quitting at once) would leave the loop blocked in accept() and the join hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!http_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void SandboxServer::Stop() {
    if (running_) {
        http_->stop();
        // Joined before dbMutex_ is taken: a handler may still be waiting for that mutex in
        // WithDatabase, and holding it here would deadlock.
        if (thread_.joinable()) thread_.join();
        running_ = false;
    }
    std::lock_guard<std::mutex> lock(dbMutex_);
    // Outside the running_ test, so a database opened by a Start that then could not bind is
    // closed as well.
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

std::string SandboxServer::baseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

bool SandboxServer::WithDatabase(const std::function<void(sqlite3*)>& use) {
    std::lock_guard<std::mutex> lock(dbMutex_);
    if (!db_) return false;
    // The mutex is not recursive, so `use` must not call WithDatabase or Stop.
    use(db_);
    return true;
}

}  // namespace Sandbox
