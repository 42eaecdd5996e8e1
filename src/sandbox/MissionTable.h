#pragma once
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

// The records the local mission service hands out, by table name: a JSON object of tables,
// each a list of record texts, e.g.
//   {"dashvale_missions": ["m01;day;2;5;0;250"], "dashvale_challenges": ["c01;day;RUN;1;2,5"]}
// Each day (local calendar date) every table offers one of its records in turn, so a repeat
// within a day is the same record. Records are served as written: checking them is the game's
// business. Safe to use from the server's threads.
class MissionTable {
  public:
    using Clock = std::function<std::time_t()>;

    // The shipped table: missions/table.json among the shipped assets (engine::AssetReader);
    // "" when there is none.
    static std::string DefaultPath();

    // Replaces every table with the file's; false (with the reason) when it is not a JSON object
    // of lists of texts or is larger than a table file should be. The old tables stay then.
    bool LoadFile(const std::string& path, std::string* error);
    bool LoadText(const std::string& json, std::string* error);
    void SetTable(const std::string& name, std::vector<std::string> records);

    // Today's record of `table`; nullopt when there is no such table or it is empty.
    std::optional<std::string> Today(const std::string& table) const;
    void SetClock(Clock clock);

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> tables_;
    Clock clock_;
};

}  // namespace Sandbox
