#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log. Lines go to stderr unless a sink is installed (tests capture them).
// Nothing logged here may carry a secret: callers are responsible for that.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (Info by default; DASHVALE_LOG=warning|error raises it).
    static void SetMinimumLevel(LogLevel level);
    static int ErrorCount();
};

}  // namespace engine
