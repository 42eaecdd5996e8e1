#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

using TaskId = uint64_t;

// The condition of an Until or While wait, borrowed from the awaiter that holds it. That awaiter
// is a temporary of the co_await expression, kept in the waiting coroutine's frame until the task
// resumes or is destroyed, and the runner calls the condition only while that wait is current.
class ConditionRef {
  public:
    ConditionRef() = default;
    template <class F>
    explicit ConditionRef(F& condition)
        : object_(&condition),
          call_([](void* object) { return static_cast<bool>((*static_cast<F*>(object))()); }) {}
    explicit operator bool() const { return call_ != nullptr; }
    bool operator()() const { return call_(object_); }

  private:
    void* object_ = nullptr;
    bool (*call_)(void*) = nullptr;
};

// What a suspended task waits for. The world's task runner checks it once per frame (after
// Update) or, for fixed steps, after each physics step.
struct TaskWait {
    enum class Kind : uint8_t { NextFrame, GameSeconds, RealSeconds, Until, While, FixedStep };
    Kind kind = Kind::NextFrame;
    double until = 0.0;  // clock value to reach for the two seconds kinds
    int frame = 0;       // frame in which the wait began
    ConditionRef condition;
};

// A resumable routine: a C++20 coroutine returning Task. Started by Component::StartCoroutine,
// or awaited from another task (`co_await Child();`), which runs the child to its end first.
class Task {
  public:
    struct promise_type {
        TaskWait wait;
        std::coroutine_handle<promise_type> child;         // innermost running sub-task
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

// Awaiters are awaited where the wait helpers make them; they are neither copied nor moved (a
// condition wait lends the runner its own condition), and having constructors they are no
// aggregates (see SafeInAwait).
class ClockWait {
  public:
    ClockWait(TaskWait::Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}
    ClockWait(const ClockWait&) = delete;
    ClockWait& operator=(const ClockWait&) = delete;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        double now = kind_ == TaskWait::Kind::RealSeconds ? Time::realtimeSinceStartup
                                                          : static_cast<double>(Time::time);
        h.promise().wait = TaskWait{kind_, now + seconds_, Time::frameCount, {}};
    }
    void await_resume() const noexcept {}

  private:
    TaskWait::Kind kind_;
    float seconds_;
};

template <class F>
class ConditionWait {
  public:
    template <class G>
    ConditionWait(TaskWait::Kind kind, G&& condition) : kind_(kind), condition_(std::forward<G>(condition)) {}
    ConditionWait(const ConditionWait&) = delete;
    ConditionWait& operator=(const ConditionWait&) = delete;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        h.promise().wait = TaskWait{kind_, 0.0, Time::frameCount, ConditionRef(condition_)};
    }
    void await_resume() const noexcept {}

  private:
    TaskWait::Kind kind_;
    F condition_;
};

// GCC 12 destroys a lambda or an aggregate that is built inside a co_await expression twice:
// whatever it owns (a captured string, a shared_ptr) is released twice. A condition that owns
// its captures is therefore named before it is awaited, and the helpers take a copy:
//     auto answered = [outcome, name] { return outcome->done; };
//     co_await WaitUntil(answered);
// A temporary is taken only when it owns nothing (captures of this, references, pointers,
// numbers), where being destroyed twice does no harm. The same holds for the arguments of an
// awaited sub-task: build owning lambdas and aggregates before the co_await.
template <class F>
concept SafeInAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

}  // namespace detail

template <class F>
concept WaitCondition = std::is_invocable_r_v < bool,
        std::decay_t<F>
& > &&detail::SafeInAwait<F>;

// Wait helpers, used as `co_await WaitForSeconds(1.5f);`. Seconds waits use the game clock
// (standing still while the time scale is 0) unless they say Realtime.

inline detail::ClockWait NextFrame() {
    return {TaskWait::Kind::NextFrame, 0.0f};
}
inline detail::ClockWait WaitForSeconds(float seconds) {
    return {TaskWait::Kind::GameSeconds, seconds};
}
inline detail::ClockWait WaitForSecondsRealtime(float seconds) {
    return {TaskWait::Kind::RealSeconds, seconds};
}
inline detail::ClockWait WaitForFixedUpdate() {
    return {TaskWait::Kind::FixedStep, 0.0f};
}

// Condition waits call the condition once per frame, from the frame after the wait began.
template <WaitCondition F>
detail::ConditionWait<std::decay_t<F>> WaitUntil(F&& condition) {
    return {TaskWait::Kind::Until, std::forward<F>(condition)};
}
template <WaitCondition F>
detail::ConditionWait<std::decay_t<F>> WaitWhile(F&& condition) {
    return {TaskWait::Kind::While, std::forward<F>(condition)};
}

}  // namespace engine
