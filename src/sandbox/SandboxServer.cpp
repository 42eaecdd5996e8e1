/*
 * Ties the HTTP server's life to that of the database. Start opens the database, binds the port
 * and then launches the listening thread; Stop undoes this in reverse order.
 */
#include "sandbox/SandboxServer.h"

#include <httplib.h>

#include "engine/core/Log.h"

namespace Sandbox {

SandboxServer::SandboxServer(Options options)
    : options_(std::move(options)), http_(std::make_unique<httplib::Server>()) {
    // Payment pages and API answers are small; anything large is a mistake or an attack.
    http_->set_payload_max_length(1 << 20);
    http_->set_read_timeout(10, 0);
    http_->set_write_timeout(10, 0);
}

SandboxServer::~SandboxServer() { Stop(); }

bool SandboxServer::Start() {
    if (running_) return true;
    int rc = sqlite3_open_v2(options_.databasePath.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        engine::Log::Error("sandbox: cannot open its database " + options_.databasePath + ": " +
                           (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        // SQLite can hand back a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    // Binding happens before the thread starts, so port() and baseUrl() are right once Start
    // returns.
    port_ = options_.port > 0 ? (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1)
                              : http_->bind_to_any_port(options_.host);
    if (port_ <= 0) {
        engine::Log::Error("sandbox: cannot listen on " + options_.host + ":" + std::to_string(options_.port));
        return false;
    }
    running_ = true;
    thread_ = std::thread([this] { http_->listen_after_bind(); });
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

std::string SandboxServer::baseUrl() const { return "http://" + options_.host + ":" + std::to_string(port_); }

bool SandboxServer::WithDatabase(const std::function<void(sqlite3*)>& use) {
    std::lock_guard<std::mutex> lock(dbMutex_);
    if (!db_) return false;
    // The mutex is not recursive, so `use` must not call WithDatabase or Stop.
    use(db_);
    return true;
}

}  // namespace Sandbox
