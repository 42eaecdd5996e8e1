/*
 * Writes prefixed lines to stderr under one shared mutex, so lines from different threads do not
 * mix.
 */
#include "sandbox/SandboxLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Sandbox {
namespace {

std::mutex& LineMutex() {
    static std::mutex mutex;
    return mutex;
}

// DASHVALE_LOG=warning or error quiets the informational lines, as for the engine log.
bool InfoWanted() {
    // Read once, at the first informational line; changing the variable later has no effect.
    // Warnings do not pass through this test.
    static const bool wanted = [] {
        const char* level = std::getenv("DASHVALE_LOG");
        return !(level && (std::strcmp(level, "warning") == 0 || std::strcmp(level, "error") == 0));
    }();
    return wanted;
}

void Write(const char* prefix, std::string_view text) {
    std::lock_guard<std::mutex> lock(LineMutex());
    // The view need not end in a null character, so its length is given as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void SandboxLog::Info(std::string_view text) {
    if (InfoWanted()) Write("[info] sandbox: ", text);
}

void SandboxLog::Warning(std::string_view text) {
    Write("[warn] sandbox: ", text);
}

}  // namespace Sandbox
