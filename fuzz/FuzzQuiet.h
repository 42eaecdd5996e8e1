#pragma once
#include "engine/core/Log.h"

// Refused input is the normal case while fuzzing: its error lines would only slow the run.
inline void FuzzQuiet() {
    static bool done = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)done;
}
