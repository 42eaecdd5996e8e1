#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Dashvale {

// Splits at every `separator`, keeping empty pieces ("a;;b" → "a", "", "b"; "" → one empty piece).
inline std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Joins with `separator`, no trailing separator.
inline std::string JoinText(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

}  // namespace Korvane::Dashvale
