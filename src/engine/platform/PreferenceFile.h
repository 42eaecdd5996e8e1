#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind PreferenceStore: one table of key → value, where the value's SQLite
// storage class (INTEGER, REAL, TEXT) is its type. Internal to the platform module.
class PreferenceFile {
  public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // A key mapped to nullopt is deleted.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    PreferenceFile() = default;
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Opens the file (creating it), checks its integrity and reads every value. On failure the
    // file is closed and `error` tells why.
    bool Open(const std::string& path, Values& values, std::string& error);
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    bool IsReadOnly() const { return _readOnly; }
    // Values of a type the store does not know, skipped by the last Open.
    int SkippedRows() const { return _skippedRows; }

    // One transaction: clears the table first when `clearAll`, then applies `changes`.
    bool Write(bool clearAll, const Changes& changes, std::string& error);

  private:
    bool Configure(std::string& error);
    bool CheckIntegrity(std::string& error);
    bool ReadAll(Values& values, std::string& error);
    bool Exec(const char* sql, std::string& error);
    bool Apply(bool clearAll, const Changes& changes, std::string& error);
    std::string LastError() const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    bool _readOnly = false;
    int _skippedRows = 0;
};

}  // namespace engine
