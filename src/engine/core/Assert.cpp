/*
 * Turns failed checks into log lines and runs the replaceable handler behind assertions.
 * AssertFailed gives the failure to the installed handler, or logs it and aborts when there is
 * none. FailCondition only logs, leaving the return to its macro. The handler lives in a
 * function-local static and is read and replaced under one mutex.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}

// "file:line: condition (message)", the file without its folders above src/ or tests/.
std::string Describe(const char* condition, const char* message, const char* file, int line) {
    std::string where = file ? file : "?";
    for (const char* root : {"/src/", "/tests/"}) {
        // The last match wins and its leading slash goes too: "/home/me/src/engine/A.cpp" becomes
        // "src/engine/A.cpp". A path matching neither root stays whole.
        const auto at = where.rfind(root);
        if (at != std::string::npos) {
            where.erase(0, at + 1);
            break;
        }
    }
    std::string text = where + ":" + std::to_string(line) + ": " + (condition ? condition : "?");
    if (message && *message) text += std::string(" (") + message + ")";
    return text;
}

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    std::lock_guard lock(HandlerMutex());
    return std::exchange(Handler(), std::move(handler));
}

namespace detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    // Copied under the lock but called after its release, so a handler may itself call
    // SetAssertHandler without deadlocking on the non-recursive mutex.
    AssertHandler handler;
    {
        std::lock_guard lock(HandlerMutex());
        handler = Handler();
    }
    if (handler) {
        handler(AssertFailure{condition, message, file, line});
        return;
    }
    Log::Error("assertion failed: " + Describe(condition, message, file, line));
    std::abort();
}

void FailCondition(const char* condition, const char* message, const char* file, int line) {
    Log::Error("check failed: " + Describe(condition, message, file, line));
}

}  // namespace detail
}  // namespace engine
