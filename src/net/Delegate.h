#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace NetWork {

template <class Signature>
class Delegate;

// A multicast callback: handlers are called in the order they were attached. A delegate with a
// result answers the result of the last handler (a default value when none is attached).
//
// Re-entrancy: a handler may attach or detach handlers of the same delegate while it runs.
// Handlers attached during a call are first called by the next call; a handler detached during a
// call is not called any more, not even later in the same call. Destroying the delegate itself
// from inside one of its handlers is not supported.
template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    using Handler = std::function<R(Args...)>;
    // Identifies an attached handler; 0 never names one.
    using Handle = std::uint64_t;

    Delegate() = default;
    // Lets a lambda stand where a delegate is expected (a request's result callback, say).
    template <class F, class = std::enable_if_t<std::is_constructible_v<Handler, F> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& handler) {
        Attach(Handler(std::forward<F>(handler)));
    }

    // An empty handler is ignored and answers 0.
    Handle Attach(Handler handler) {
        if (!handler) return 0;
        entries_.push_back(std::make_shared<const Entry>(Entry{++lastHandle_, std::move(handler)}));
        return lastHandle_;
    }

    // Answers whether the handle named a handler of this delegate.
    bool Detach(Handle handle) {
        for (auto& entry : entries_) {
            if (entry && entry->handle == handle) {
                entry.reset();
                if (depth_ == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& entry : entries_) entry.reset();
        if (depth_ == 0) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& entry : entries_) n += entry ? 1 : 0;
        return n;
    }
    bool IsEmpty() const { return Count() == 0; }
    explicit operator bool() const { return !IsEmpty(); }

    R Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();  // later attachments wait for the next call
        if constexpr (std::is_void_v<R>) {
            for (std::size_t i = 0; i < count; ++i) {
                std::shared_ptr<const Entry> entry = entries_[i];  // survives a detach while it runs
                if (entry) entry->handler(args...);
            }
            Leave();
        } else {
            R result{};
            for (std::size_t i = 0; i < count; ++i) {
                std::shared_ptr<const Entry> entry = entries_[i];
                if (entry) result = entry->handler(args...);
            }
            Leave();
            return result;
        }
    }
    R operator()(Args... args) { return Invoke(std::forward<Args>(args)...); }

  private:
    struct Entry {
        Handle handle;
        Handler handler;
    };

    void Leave() {
        if (--depth_ == 0) Compact();
    }
    void Compact() {
        std::erase_if(entries_, [](const auto& entry) { return entry == nullptr; });
    }

    std::vector<std::shared_ptr<const Entry>> entries_;
    int depth_ = 0;
    static inline Handle lastHandle_ = 0;
};

}  // namespace NetWork
