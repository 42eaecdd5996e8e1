#pragma once
#include <sqlite3.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Sandbox {

// The host of the local back end: one HTTP server on its own thread plus one SQLite database.
// The API classes (game server, pay center, mission and score services) register their routes
// on http() before Start(). Handlers run on the server's threads, so every database use goes
// through WithDatabase, which serialises them. Binds 127.0.0.1 unless told otherwise.
class SandboxServer {
  public:
    // Sized for hundreds of clients at once: a long listen queue, TCP_NODELAY, a worker pool that
    // grows while every worker is busy (SandboxWorkers), and short per-read time-outs, so that a
    // client that stops sending mid-request loses its connection instead of holding a worker.
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        std::string databasePath = ":memory:";
        int readTimeoutSeconds = 3;    // the longest pause allowed between two reads
        std::size_t maxWorkers = 256;  // connections served at once; later ones wait
    };
    static constexpr int kListenBacklog = 1024;

    explicit SandboxServer(Options options);
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    httplib::Server& http() { return *http_; }
    // Opens the database and starts listening; false (with a log line) when either fails.
    bool Start();
    void Stop();
    bool running() const { return running_; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string baseUrl() const;

    // Runs `use` with the database, one caller at a time. Answers false when it is not open.
    bool WithDatabase(const std::function<void(sqlite3*)>& use);

  private:
    Options options_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::mutex dbMutex_;
    sqlite3* db_ = nullptr;
    int port_ = 0;
    int listenSocket_ = -1;  // seen by the socket options hook, before bind
    bool running_ = false;
};

}  // namespace Sandbox
