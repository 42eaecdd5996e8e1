#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers given on a command line, read whole and checked against their range, so that
// "--frames 4294967297" or "--seed -1" is refused with a reason instead of wrapping around.
// Each error names the option and what it accepts, ready for "program: <error>" on stderr.
class CommandLineNumber {
  public:
    // A decimal whole number from `min` to `max` (no sign for a non-negative range, no spaces).
    static std::optional<std::int64_t> Integer(std::string_view option, std::string_view text,
                                               std::int64_t min, std::int64_t max, std::string& error);
    // A finite decimal number above `above` (exclusive) and at most `atMost`.
    static std::optional<double> Real(std::string_view option, std::string_view text, double above,
                                      double atMost, std::string& error);
};

}  // namespace engine
