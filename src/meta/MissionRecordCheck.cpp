/*
 * Takes a mission or challenge record apart at its semicolons and tests the pieces in order. The
 * answer is the first problem found, worded to follow a phrase about the record, or nullopt when
 * every test passes. The character test runs before the split, so later messages quote only text
 * the save can hold. The first two fields are counted but get no test of their own. No state is
 * kept between calls: the item kinds and letter pick-ups come from the caller.
 */
#include "meta/MissionRecordCheck.h"

#include <algorithm>

#include "meta/SaveLoadData.h"
#include "meta/TextSplit.h"

namespace Korvane::Dashvale {
namespace {

constexpr size_t kMissionFields = 6;
constexpr size_t kChallengeFields = 5;
constexpr size_t kMaxDigits = 9;  // below the int range, so the parse never wraps

// A plain decimal in [low, high]; nullopt for anything else (signs, blanks, empty, too long).
std::optional<int> Number(std::string_view text, int low, int high) {
    // Leading zeros count towards the nine digits: "007" reads as 7, but a ten-character
    // "0000000001" is refused.
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool IsLetterPickup(std::string_view letter, const std::vector<ListChallengeClass>& letters) {
    return std::any_of(letters.begin(), letters.end(),
                       [&](const ListChallengeClass& entry) { return entry.value == letter; });
}

}  // namespace

bool MissionRecordCheck::Storable(std::string_view record) {
    const auto& alphabet = SaveLoadData::banKyTu;
    // An empty record passes, because all_of holds for an empty range; refusing it is left to the
    // field tests.
    return std::all_of(record.begin(), record.end(), [&](char c) {
        return std::find(alphabet.begin(), alphabet.end(), c) != alphabet.end();
    });
}

std::optional<std::string> MissionRecordCheck::MissionProblem(std::string_view record, size_t itemKinds) {
    if (!Storable(record)) return "it holds characters the save cannot keep";
    const std::vector<std::string> fields = SplitText(record, ';');
    if (fields.size() != kMissionFields) return "it has " + std::to_string(fields.size()) + " fields, not 6";
    // Tested on its own because with 0 kinds the range below would run from 0 to -1 and refuse
    // every number.
    if (itemKinds == 0) return "there are no mission item kinds to play it with";
    if (!Number(fields[2], 0, static_cast<int>(itemKinds) - 1))
        return "the item kind " + Quoted(fields[2]) + " is not one of the " + std::to_string(itemKinds);
    if (!Number(fields[3], 1, kMaxItems)) return "the item count " + Quoted(fields[3]) + " is not 1 to 999";
    if (!Number(fields[4], 0, kRewardKinds - 1))
        return "the reward kind " + Quoted(fields[4]) + " is not 0 to 4";
    if (!Number(fields[5], 1, kMaxReward)) return "the reward " + Quoted(fields[5]) + " is not 1 to 100000";
    return std::nullopt;
}

std::optional<std::string> MissionRecordCheck::ChallengeProblem(
    std::string_view record, const std::vector<ListChallengeClass>& letters) {
    if (!Storable(record)) return "it holds characters the save cannot keep";
    const std::vector<std::string> fields = SplitText(record, ';');
    if (fields.size() != kChallengeFields)
        return "it has " + std::to_string(fields.size()) + " fields, not 5";
    const std::string& word = fields[2];
    if (word.empty() || word.size() > kMaxLetters)
        return "the word " + Quoted(word) + " is not 1 to 12 letters";
    for (char c : word)
        if (!IsLetterPickup(std::string(1, c), letters))
            return "the word " + Quoted(word) + " has a letter with no pick-up (" + std::string(1, c) + ")";
    if (!Number(fields[3], 0, kRewardKinds - 1))
        return "the reward kind " + Quoted(fields[3]) + " is not 0 to 4";
    const std::vector<std::string> range = SplitText(fields[4], ',');
    // Without exactly two parts both bounds stay empty, and the test below stops before reading
    // them. The draw in Modules::ResetChallenge leaves out the upper bound, so max may be 100001
    // while the reward stays within 100000. "5,6" gives 5, and "5,5" is refused because nothing
    // could be drawn.
    const std::optional<int> low = range.size() == 2 ? Number(range[0], 1, kMaxReward) : std::nullopt;
    const std::optional<int> high = range.size() == 2 ? Number(range[1], 2, kMaxReward + 1) : std::nullopt;
    if (!low || !high || *low >= *high)
        return "the reward range " + Quoted(fields[4]) + " is not min,max with 1 <= min < max <= 100001";
    return std::nullopt;
}

}  // namespace Korvane::Dashvale
