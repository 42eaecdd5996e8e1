#pragma once
// Checked invariants.
//
// DV_ASSERT(cond) / DV_ASSERT_MSG(cond, message): a rule the code relies on and that only a bug
// can break (an index in range, an owner that exists, a state the state machine can be in).
// Checked in every build but Release (DASHVALE_ASSERTS, set by CMake); a failure goes to the
// assertion handler: by default it logs the failure and aborts, tests install one that fails the
// running test. A release build does not evaluate the condition at all, so it must have no
// side effect.
//
// DV_FAIL_COND_V(cond, ret, message) / DV_FAIL_COND(cond, message): a condition the function
// cannot work under (bad input from a caller, a missing resource). Checked in every build: when
// cond holds it logs an error naming the condition and where, and returns ret (or returns, in a
// void function). Use it where going on would corrupt state; ordinary bad outside input keeps
// its own, player-facing error handling.

#include <functional>

namespace engine {

struct AssertFailure {
    const char* condition;
    const char* message;  // may be null
    const char* file;
    int line;
};

// Called on a failed DV_ASSERT. It may return: the code then goes on as a release build would.
using AssertHandler = std::function<void(const AssertFailure&)>;

// Replaces the handler (an empty one restores the default: log and abort). Returns the previous.
AssertHandler SetAssertHandler(AssertHandler handler);

namespace detail {
void AssertFailed(const char* condition, const char* message, const char* file, int line);
void FailCondition(const char* condition, const char* message, const char* file, int line);
}  // namespace detail

}  // namespace engine

#if DASHVALE_ASSERTS
#define DV_ASSERT_MSG(cond, message)                                            \
    do {                                                                        \
        if (!(cond)) [[unlikely]]                                               \
            ::engine::detail::AssertFailed(#cond, message, __FILE__, __LINE__); \
    } while (false)
#else
// Not evaluated, but still compiled, so a release build sees the same names as a debug one.
#define DV_ASSERT_MSG(cond, message) \
    do {                             \
        (void)sizeof(!(cond));       \
    } while (false)
#endif
#define DV_ASSERT(cond) DV_ASSERT_MSG(cond, nullptr)

#define DV_FAIL_COND_V(cond, ret, message)                                       \
    do {                                                                         \
        if (cond) [[unlikely]] {                                                 \
            ::engine::detail::FailCondition(#cond, message, __FILE__, __LINE__); \
            return ret;                                                          \
        }                                                                        \
    } while (false)

#define DV_FAIL_COND(cond, message)                                              \
    do {                                                                         \
        if (cond) [[unlikely]] {                                                 \
            ::engine::detail::FailCondition(#cond, message, __FILE__, __LINE__); \
            return;                                                              \
        }                                                                        \
    } while (false)
