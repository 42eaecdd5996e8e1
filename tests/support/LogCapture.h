#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace testsupport {

// Collects the log lines written while it lives (with the game-clock time of each), so a test can
// show that bad input was reported, and reported once.
class LogCapture {
  public:
    struct Line {
        engine::LogLevel level;
        std::string text;
        float time;
    };

    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text), engine::Time::time});
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A line of that level holding the fragment.
    bool Has(engine::LogLevel level, std::string_view fragment) const {
        return !With(level, fragment).empty();
    }
    bool HasError(std::string_view fragment) const { return Has(engine::LogLevel::Error, fragment); }
    bool Contains(std::string_view fragment, engine::LogLevel level = engine::LogLevel::Error) const {
        return Has(level, fragment);
    }
    // A line of any level holding the fragment.
    bool AnyContains(std::string_view fragment) const {
        for (const Line& line : lines)
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<Line> With(engine::LogLevel level, std::string_view fragment) const {
        std::vector<Line> found;
        for (const Line& line : lines)
            if (line.level == level && line.text.find(fragment) != std::string::npos) found.push_back(line);
        return found;
    }
    int Count(engine::LogLevel level) const {
        int n = 0;
        for (const Line& line : lines) n += line.level == level ? 1 : 0;
        return n;
    }
    std::size_t ErrorCount() const { return static_cast<std::size_t>(Count(engine::LogLevel::Error)); }

    std::vector<Line> lines;

  private:
    engine::Log::Sink previous_;
};

}  // namespace testsupport
