#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/ListChallengeClass.h"

namespace Korvane::Dashvale {

// Decides whether a record fetched from the mission service can be played and kept. A record
// is taken apart by index later (item icons, reward kinds, letter pick-ups) and written through
// the guarded save, whose cipher holds only letters, digits and "-/;,.": a record that breaks
// either would crash on a list index or read back as missing after a restart, so it is refused
// before anything is shown or stored.
class MissionRecordCheck {
  public:
    MissionRecordCheck() = delete;

    // The names sent in the form field "table" of each fetch.
    static constexpr std::string_view kMissionTable = "dashvale_missions";
    static constexpr std::string_view kChallengeTable = "dashvale_challenges";

    static constexpr int kRewardKinds = 5;     // coins, keys, hoverboards, head starts, score boosters
    static constexpr int kMaxItems = 999;      // items one mission may ask for
    static constexpr int kMaxReward = 100000;  // the largest reward amount
    static constexpr size_t kMaxLetters = 12;  // letters the run's challenge panel can show

    // Why "x;y;item;count;rewardKind;amount" cannot be played with `itemKinds` item kinds;
    // nullopt when it can.
    static std::optional<std::string> MissionProblem(std::string_view record, size_t itemKinds);
    // Why "x;y;WORD;rewardKind;min,max" cannot be played with these letter pick-ups; nullopt
    // when it can.
    static std::optional<std::string> ChallengeProblem(std::string_view record,
                                                       const std::vector<ListChallengeClass>& letters);
    // Every character is one the guarded save can write.
    static bool Storable(std::string_view record);
};

}  // namespace Korvane::Dashvale
