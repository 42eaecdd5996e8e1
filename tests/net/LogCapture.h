/*
 * Swaps the engine's log sink for one that stores lines, and puts the earlier sink back on
 * destruction. Captures may be nested if they end in reverse order, as block scopes do; while an
 * inner one lives, the outer one receives nothing.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects engine log lines for the lifetime of the object.
class LogCapture {
  public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            // The text arrives as a view, so it is copied to outlast the call.
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    // The installed sink holds this object's address, so a copy would restore the same earlier
    // sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool HasError(std::string_view fragment) const { return Has(engine::LogLevel::Error, fragment); }
    bool Has(engine::LogLevel level, std::string_view fragment) const {
        for (const auto& line : lines)
            if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::size_t ErrorCount() const {
        std::size_t n = 0;
        for (const auto& line : lines) n += line.level == engine::LogLevel::Error ? 1 : 0;
        return n;
    }

    std::vector<Line> lines;

  private:
    engine::Log::Sink previous_;
};
