/*
 * Filters log lines by level and passes them to the installed sink, or to stderr when there is
 * none. Errors are also counted, whichever output is in use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

// The match is exact and in lower case; an unset variable or any other value means Info.
LogLevel InitialLevel() {
    const char* env = std::getenv("DASHVALE_LOG");
    if (env && std::strcmp(env, "warning") == 0) return LogLevel::Warning;
    if (env && std::strcmp(env, "error") == 0) return LogLevel::Error;
    return LogLevel::Info;
}

LogLevel& MinimumLevel() {
    // The environment is read once, on first use; SetMinimumLevel overrides it afterwards.
    static LogLevel level = InitialLevel();
    return level;
}

int errorCount = 0;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warn] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++errorCount;
    if (level < MinimumLevel()) return;
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from std::function has no specified content, so the slot is assigned right after.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}
int Log::ErrorCount() {
    return errorCount;
}

}  // namespace engine
