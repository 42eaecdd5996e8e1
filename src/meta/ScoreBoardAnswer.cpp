/*
 * Turns the raw text of a score board answer into lines by splitting it twice, at line feeds and
 * then at semicolons, and keeps no state between calls.
 */
#include "meta/ScoreBoardAnswer.h"

#include "meta/TextSplit.h"

namespace Korvane::Dashvale {

bool ScoreBoardAnswer::IsEmpty(std::string_view answer) {
    return answer.empty() || answer == "null";
}

std::vector<ScoreBoardAnswer::Line> ScoreBoardAnswer::Read(std::string_view answer, int* skipped) {
    std::vector<Line> lines;
    int shortLines = 0;
    if (!IsEmpty(answer)) {
        const std::vector<std::string> texts = SplitText(answer, '\n');
        for (size_t i = 0; i < texts.size(); ++i) {
            std::string_view text = texts[i];
            // text only views texts[i], so dropping the last character copies nothing.
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            if (text.empty()) continue;
            std::vector<std::string> fields = SplitText(text, ';');
            if (fields.size() < 3) {
                ++shortLines;
                continue;
            }
            // i also counts blank and short lines, so "a;b;1\n\nc;d;2" gives the indexes 0 and 2.
            lines.push_back(
                {static_cast<int>(i), std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
        }
    }
    if (skipped) *skipped = shortLines;
    return lines;
}

}  // namespace Korvane::Dashvale
