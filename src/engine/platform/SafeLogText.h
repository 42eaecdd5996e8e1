#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What of a network exchange may go to the log. Payment pages and identity checks are reached
// through addresses whose query carries a token, and answers quote those addresses: a log line
// never shows a query, a fragment or the value of anything named like a token, and never more
// than a short prefix of an answer (a large one would flood the log).
class SafeLogText {
  public:
    static constexpr std::size_t kAnswerPrefix = 160;

    // "https://host:port/path" with the query and fragment replaced by "?…".
    static std::string Address(std::string_view url);
    // `text` with every address's query masked and every token value replaced by "…".
    static std::string Masked(std::string_view text);
    // The masked start of an answer, at most `maxBytes` of it, followed by " … (N bytes)" when cut.
    static std::string Answer(std::string_view body, std::size_t maxBytes = kAnswerPrefix);

    SafeLogText() = delete;
};

}  // namespace engine
