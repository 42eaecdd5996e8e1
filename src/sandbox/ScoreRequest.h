#pragma once
#include <map>
#include <optional>
#include <string>

#include "sandbox/ScoreTable.h"

namespace Sandbox {

// What the sandbox's score service reads from a request's form fields (httplib's Params).
class ScoreRequest {
  public:
    using Params = std::multimap<std::string, std::string>;

    ScoreRequest() = delete;

    // A post's entry: a table, a player other than "Null" and a whole, non-negative score are
    // needed; the name and picture address are kept line-safe (LineSafe).
    static std::optional<ScoreTable::Entry> Post(const Params& params);
    // The "limit" field between 1 and kMaxLimit, kDefaultLimit when absent or not a whole number.
    static int Limit(const Params& params);
    // "latitude,longitude" with both numbers in range.
    static bool ValidPosition(const std::string& text);
    // A stored value may not break the board's line format: separators and line breaks become
    // spaces.
    static std::string LineSafe(std::string text);
    static std::string Field(const Params& params, const char* name);

    static constexpr int kDefaultLimit = 30;
    static constexpr int kMaxLimit = 100;
};

}  // namespace Sandbox
