#pragma once
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Sandbox {

// The sandbox server's workers. The HTTP library gives every connection one worker for as long as
// it is open, so a fixed small pool is held up by a few clients that send slowly. This pool
// starts small and adds a worker whenever a connection arrives and none is free, up to `most`;
// beyond that, connections wait in arrival order. Workers stay until shutdown.
class SandboxWorkers : public httplib::TaskQueue {
  public:
    SandboxWorkers(std::size_t least, std::size_t most);
    ~SandboxWorkers() override;
    SandboxWorkers(const SandboxWorkers&) = delete;
    SandboxWorkers& operator=(const SandboxWorkers&) = delete;

    void enqueue(std::function<void()> job) override;
    // Runs what is queued, then joins every worker.
    void shutdown() override;

    std::size_t Workers() const;

  private:
    void Work();
    void AddWorker();  // with mutex_ held

    const std::size_t most_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace Sandbox
