/*
 * Forwards debug lines to the engine log, either plain at a chosen level or wrapped in a colour
 * tag. The colour methods all go through Colored(), which writes at Info level whatever the
 * colour, so Red() does not produce an error entry.
 */
#include "net/DebugLog.h"

#include <string>

#include "engine/core/Log.h"

namespace NetWork {

void DebugLog::Log(std::string_view text) {
    engine::Log::Info(text);
}
void DebugLog::LogWarning(std::string_view text) {
    engine::Log::Warning(text);
}
void DebugLog::LogError(std::string_view text) {
    engine::Log::Error(text);
}

void DebugLog::Colored(std::string_view color, std::string_view text) {
    std::string line;
    // The tag parts around color and text take 16 characters, so the 24 spare ones avoid a second
    // allocation.
    line.reserve(color.size() + text.size() + 24);
    // "red" and "hi" give "<color=red>hi</color>".
    line.append("<color=").append(color).append(">").append(text).append(End);
    engine::Log::Info(line);
}

void DebugLog::Red(std::string_view text) {
    Colored("red", text);
}
void DebugLog::Yellow(std::string_view text) {
    Colored("yellow", text);
}
void DebugLog::Green(std::string_view text) {
    Colored("green", text);
}
void DebugLog::Blue(std::string_view text) {
    Colored("blue", text);
}
void DebugLog::Orange(std::string_view text) {
    Colored("orange", text);
}
void DebugLog::Purple(std::string_view text) {
    Colored("purple", text);
}
void DebugLog::Black(std::string_view text) {
    Colored("black", text);
}
void DebugLog::Grey(std::string_view text) {
    Colored("grey", text);
}

}  // namespace NetWork
