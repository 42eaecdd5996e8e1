// Mission and challenge records as the mission service answers them: the check that decides
// whether a record may be shown and kept, and what it promises to the code that takes an
// accepted record apart by index and saves it guarded.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzQuiet.h"
#include "meta/ListChallengeClass.h"
#include "meta/MissionRecordCheck.h"
#include "meta/Modules.h"
#include "meta/TextSplit.h"

using namespace Korvane::Dashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    static const std::vector<ListChallengeClass> letters = [] {
        std::vector<ListChallengeClass> out;
        for (char c = 'A'; c <= 'Z'; ++c) out.push_back({std::string(1, c), {}});
        return out;
    }();
    const std::size_t itemKinds = data[0] % 12;
    std::string_view record(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!MissionRecordCheck::MissionProblem(record, itemKinds)) {
        if (!MissionRecordCheck::Storable(record)) std::abort();
        const std::vector<std::string> fields = SplitText(record, ';');
        if (fields.size() != 6) std::abort();
        const int item = Modules::IntParseFast(fields[2]);
        const int kind = Modules::IntParseFast(fields[4]);
        if (item < 0 || static_cast<std::size_t>(item) >= itemKinds) std::abort();
        if (kind < 0 || kind >= MissionRecordCheck::kRewardKinds) std::abort();
    }
    if (!MissionRecordCheck::ChallengeProblem(record, letters)) {
        if (!MissionRecordCheck::Storable(record)) std::abort();
        const std::vector<std::string> fields = SplitText(record, ';');
        if (fields.size() != 5 || fields[2].empty() || fields[2].size() > MissionRecordCheck::kMaxLetters)
            std::abort();
        const int kind = Modules::IntParseFast(fields[3]);
        if (kind < 0 || kind >= MissionRecordCheck::kRewardKinds) std::abort();
    }
    return 0;
}
