/*
 * Runs queued jobs on threads that are started as demand grows. The queue, thread list, idle count
 * and stop flag share one mutex, which a worker gives up while it waits or runs a job. A call to
 * enqueue wakes one worker, and shutdown wakes them all.
 */
#include "sandbox/SandboxWorkers.h"

#include <algorithm>

namespace Sandbox {

SandboxWorkers::SandboxWorkers(std::size_t least, std::size_t most) : most_(std::max<std::size_t>(1, most)) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < std::min(least, most_); ++i) AddWorker();
}

SandboxWorkers::~SandboxWorkers() {
    shutdown();
}

void SandboxWorkers::AddWorker() {
    threads_.emplace_back([this] { Work(); });
}

void SandboxWorkers::enqueue(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The idle count still includes workers that were notified but have not woken, hence the
        // comparison with the queue length: with two idle, a third waiting job makes 3 > 2 and
        // starts a thread.
        jobs_.push_back(std::move(job));
        // Every waiting job needs a free worker of its own, or one more thread while allowed.
        if (!stopping_ && jobs_.size() > idle_ && threads_.size() < most_) AddWorker();
    }
    ready_.notify_one();
}

void SandboxWorkers::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idle_;
        ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) return;  // stopping, nothing left
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

void SandboxWorkers::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Joined from a local list with the mutex free, because workers need it to finish; a
        // second call finds no threads left.
        threads.swap(threads_);
    }
    ready_.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::size_t SandboxWorkers::Workers() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_.size();
}

}  // namespace Sandbox
