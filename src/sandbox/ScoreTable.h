#pragma once
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

// The score service's rows in SQLite: one row per player (`idUser`) and table, keeping the
// best score posted with the latest name, picture and country. Every value reaches SQL as a
// bound parameter.
class ScoreTable {
  public:
    struct Entry {
        std::string table, idUser, name, avatar, country;
        long long score = 0;
    };
    struct Row {
        std::string name, avatar;
        long long score = 0;
    };

    // `path` ":memory:" keeps the rows for the life of the object only.
    explicit ScoreTable(const std::string& path = ":memory:");
    ~ScoreTable();
    ScoreTable(const ScoreTable&) = delete;
    ScoreTable& operator=(const ScoreTable&) = delete;

    bool ok() const { return db_ != nullptr; }
    bool Post(const Entry& entry);
    // The best `limit` rows of `table` (of `country` when not empty), best first; ties by name.
    std::vector<Row> Top(std::string_view table, int limit, std::string_view country = {}) const;

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace Sandbox
