#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

using TaskId = uint64_t;

// What a suspended task waits for. The world's task runner checks it once per frame (after
// Update) or, for fixed steps, after each physics step.
struct TaskWait {
    enum class Kind : uint8_t { NextFrame, GameSeconds, RealSeconds, Until, While, FixedStep };
    Kind kind = Kind::NextFrame;
    double until = 0.0;        // clock value to reach for the two seconds kinds
    int frame = 0;             // frame in which the wait began (NextFrame)
    std::function<bool()> condition;
};

// A resumable routine: a C++20 coroutine returning Task. Started by Component::StartCoroutine,
// or awaited from another task (`co_await Child();`), which runs the child to its end first.
class Task {
public:
    struct promise_type {
        TaskWait wait;
        std::coroutine_handle<promise_type> child;       // innermost running sub-task
        std::coroutine_handle<promise_type> continuation;  // the task awaiting this one
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().continuation;
                if (parent) {
                    parent.promise().child = {};
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it as a sub-task of the awaiting one. Control passes by symmetric
    // transfer: to the child now, back to the parent from the child's final suspend. The parent
    // must never be resumed from inside this call: when the child ends without waiting, the
    // parent would run on (destroying this awaiter with the full expression) before it returns.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().continuation = parent;
        parent.promise().child = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
template <class Fill>
struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { fill(h.promise().wait); }
    void await_resume() const noexcept {}
};
template <class Fill>
WaitAwaiter<Fill> MakeWait(Fill fill) {
    return {std::move(fill)};
}
}  // namespace detail

// Wait helpers, used as `co_await WaitForSeconds(1.5f);`. Seconds waits use the game clock
// (standing still while the time scale is 0) unless they say Realtime.

inline auto NextFrame() {
    return detail::MakeWait([](TaskWait& w) {
        w.kind = TaskWait::Kind::NextFrame;
        w.frame = Time::frameCount;
    });
}
inline auto WaitForSeconds(float seconds) {
    return detail::MakeWait([seconds](TaskWait& w) {
        w.kind = TaskWait::Kind::GameSeconds;
        w.until = static_cast<double>(Time::time) + seconds;
        w.frame = Time::frameCount;
    });
}
inline auto WaitForSecondsRealtime(float seconds) {
    return detail::MakeWait([seconds](TaskWait& w) {
        w.kind = TaskWait::Kind::RealSeconds;
        w.until = Time::realtimeSinceStartup + seconds;
        w.frame = Time::frameCount;
    });
}
inline auto WaitUntil(std::function<bool()> condition) {
    return detail::MakeWait([c = std::move(condition)](TaskWait& w) mutable {
        w.kind = TaskWait::Kind::Until;
        w.condition = std::move(c);
        w.frame = Time::frameCount;
    });
}
inline auto WaitWhile(std::function<bool()> condition) {
    return detail::MakeWait([c = std::move(condition)](TaskWait& w) mutable {
        w.kind = TaskWait::Kind::While;
        w.condition = std::move(c);
        w.frame = Time::frameCount;
    });
}
inline auto WaitForFixedUpdate() {
    return detail::MakeWait([](TaskWait& w) { w.kind = TaskWait::Kind::FixedStep; });
}

}  // namespace engine

