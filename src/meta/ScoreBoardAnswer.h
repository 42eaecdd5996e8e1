#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Dashvale {

// A score board as the score service answers it: one player per line, lines separated by a
// line feed, each line "name;picture address;score", best first. "null" or "" is a board with
// nothing on it. Empty lines keep their place in the numbering; a line with fewer than three
// fields is skipped (and counted) rather than read past its end. Fields after the third are
// ignored, a carriage return before the line feed is dropped.
class ScoreBoardAnswer {
  public:
    struct Line {
        int index = 0;  // the line's place in the answer, from 0 (the row shows index + 1)
        std::string name, avatar, score;
    };

    ScoreBoardAnswer() = delete;

    static bool IsEmpty(std::string_view answer);
    // The lines to build rows from; `skipped`, when given, receives the number of short lines.
    static std::vector<Line> Read(std::string_view answer, int* skipped = nullptr);
};

}  // namespace Korvane::Dashvale
