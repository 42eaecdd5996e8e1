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

    // How the file is opened. ReadOnly and Immutable are the fallbacks when it cannot be opened
    // for writing: Immutable reads the main file alone (no journal, no shared memory), which is
    // all a read-only folder or file system allows when no journal is left from the last run.
    enum class Mode { ReadWrite, ReadOnly, Immutable };

    // Why the last Open or Write failed, as SQLite and the system reported it.
    struct Error {
        int code = 0;         // SQLite extended result code
        int systemError = 0;  // errno of the failed system call, 0 when none
        std::string text;
        // SQLite itself found the file damaged or not a database: the only failures that
        // justify putting the file aside.
        bool Damaged() const;
    };

    // The SQLite VFS files are opened through; empty for the system's default. Tests point it
    // at one that injects faults.
    static inline std::string vfsName;

    PreferenceFile() = default;
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Opens the file (creating it in ReadWrite mode), checks its integrity and reads every
    // value. On failure the file is closed and `error` tells why.
    bool Open(const std::string& path, Values& values, Error& error, Mode mode = Mode::ReadWrite);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // Opened, but SQLite refuses writing (a read-only file, folder or file system).
    bool IsReadOnly() const { return readOnly_; }
    // Values of a type the store does not know, skipped by the last Open.
    int SkippedRows() const { return skippedRows_; }

    // One transaction: clears the table first when `clearAll`, then applies `changes`.
    bool Write(bool clearAll, const Changes& changes, Error& error);

  private:
    bool Configure(Error& error);
    bool CheckIntegrity(Error& error);
    bool ReadAll(Values& values, Error& error);
    bool HasTable();
    bool Exec(const char* sql, Error& error);
    bool Apply(bool clearAll, const Changes& changes, Error& error);
    Error LastError() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    bool readOnly_ = false;
    int skippedRows_ = 0;
};

}  // namespace engine
