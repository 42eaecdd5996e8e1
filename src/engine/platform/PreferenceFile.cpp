/*
 * Loads a whole preference table into memory and writes batches of changes back, each batch as one
 * transaction. Open runs in a fixed order: connect, configure, check integrity, read the rows and,
 * when writable, prepare the two statements that Write later reuses through Apply. The first step
 * that fails fills the caller's Error, and Open then drops the values and closes the connection.
 * The read-only flag found while configuring decides whether the table is created, whether the
 * statements exist and whether Write is accepted.
 */
#include "engine/platform/PreferenceFile.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>

namespace engine {
namespace {

// A statement that finalizes itself, for the one-shot queries of Open.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Prepared() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Parameter 2 is the value in the upsert. The value column has no declared type, so SQLite keeps
// the storage class bound here, and ColumnValue can tell int, float and string apart on the next
// load.
bool BindValue(sqlite3_stmt* stmt, const PreferenceFile::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(stmt, 2, *i) == SQLITE_OK;
    if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, 2, *f) == SQLITE_OK;
    const std::string& s = std::get<std::string>(value);
    return sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

std::optional<PreferenceFile::Value> ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            // An integer such as 3000000000 does not fit an int; it is passed over rather than
            // truncated.
            if (v < INT_MIN || v > INT_MAX) return std::nullopt;
            return PreferenceFile::Value(static_cast<int>(v));
        }
        case SQLITE_FLOAT:
            return PreferenceFile::Value(static_cast<float>(sqlite3_column_double(stmt, column)));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            // The byte count is asked for after the text, once any conversion is done, and keeps
            // embedded zero bytes that a plain C string would cut off.
            return PreferenceFile::Value(std::string(text, sqlite3_column_bytes(stmt, column)));
        }
        default:
            return std::nullopt;
    }
}

// A file: address of `path` with every byte that could end or change the path escaped.
std::string FileUri(const std::string& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Unsigned, because isalnum is undefined for negative values and the shift must yield 0 to 15.
    // A space (0x20) becomes %20 and a question mark (0x3F) becomes %3F, so it cannot start the
    // query early.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

}  // namespace

bool PreferenceFile::Error::Damaged() const {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

PreferenceFile::~PreferenceFile() {
    Close();
}

void PreferenceFile::Close() {
    // Statements go before their connection. Finalizing or closing null does nothing, so this also
    // works on a half-opened file and when called twice.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    upsert_ = delete_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    readOnly_ = false;
}

PreferenceFile::Error PreferenceFile::LastError() const {
    // A failed open normally still leaves a handle to ask for details; null means SQLite could not
    // allocate one.
    if (!db_) return {SQLITE_NOMEM, 0, "out of memory"};
    return {sqlite3_extended_errcode(db_), sqlite3_system_errno(db_), sqlite3_errmsg(db_)};
}

bool PreferenceFile::Open(const std::string& path, Values& values, Error& error, Mode mode) {
    Close();
    skippedRows_ = 0;
    int flags = mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    std::string name = path;
    if (mode == Mode::Immutable) {
        // The immutable option is read only from a URI, hence the flag and the escaped name.
        flags |= SQLITE_OPEN_URI;
        name = FileUri(path, "immutable=1");
    }
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, vfsName.empty() ? nullptr : vfsName.c_str());
    bool ok = rc == SQLITE_OK;
    if (!ok) {
        error = LastError();
        // A failed open must not be reported with a success code.
        if (error.code == SQLITE_OK) error.code = rc;
    }
    // Each step relies on the one before: the table must exist before it is read, and rows are
    // read only after the integrity check.
    ok = ok && Configure(error) && CheckIntegrity(error) && ReadAll(values, error);
    if (!ok) {
        values.clear();
        Close();
    }
    return ok;
}

bool PreferenceFile::Configure(Error& error) {
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 250 ms for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 250);
    // SQLite may fall back to read-only access although writing was asked for, so the connection
    // is queried instead of trusting the mode.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    if (readOnly_) return true;
    // WAL plus FULL: a committed transaction is on disk before COMMIT returns, and a torn write
    // cannot damage what was committed before it.
    return Exec("PRAGMA journal_mode=WAL", error) && Exec("PRAGMA synchronous=FULL", error) &&
           Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                error);
}

bool PreferenceFile::CheckIntegrity(Error& error) {
    Statement check(db_, "PRAGMA quick_check");
    if (!check.Prepared()) {
        error = LastError();
        return false;
    }
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        error = LastError();
        return false;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict && std::string_view(verdict) == "ok") return true;
    // The check ran but found faults, so no SQLite call failed; the code is set by hand to make
    // Damaged() true.
    error = {SQLITE_CORRUPT, 0, "integrity check failed"};
    return false;
}

// A read-only file made by nothing but an empty open has no table yet: it holds no values.
bool PreferenceFile::HasTable() {
    Statement find(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
    return find.Prepared() && sqlite3_step(find.get()) == SQLITE_ROW;
}

bool PreferenceFile::ReadAll(Values& values, Error& error) {
    values.clear();
    if (readOnly_ && !HasTable()) return true;
    Statement select(db_, "SELECT key, value FROM prefs");
    if (!select.Prepared()) {
        error = LastError();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::optional<Value> value = ColumnValue(select.get(), 1);
        if (!key || !value) {
            // One unusable row does not fail the load. It stays in the file until its key is
            // written or deleted, or the table is cleared.
            ++skippedRows_;
            continue;
        }
        values.insert_or_assign(std::string(key, sqlite3_column_bytes(select.get(), 0)), std::move(*value));
    }
    // The loop also ends on an error, and then the values read so far are incomplete.
    if (rc != SQLITE_DONE) {
        error = LastError();
        return false;
    }
    if (readOnly_) return true;
    bool prepared =
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert_,
                           nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
    if (!prepared) error = LastError();
    return prepared;
}

bool PreferenceFile::Exec(const char* sql, Error& error) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = LastError();
    return false;
}

bool PreferenceFile::Write(bool clearAll, const Changes& changes, Error& error) {
    if (!db_) {
        error = {SQLITE_CANTOPEN, 0, "no file is open"};
        return false;
    }
    if (readOnly_) {
        error = {SQLITE_READONLY, 0, "the file is read-only"};
        return false;
    }
    // Takes the write lock at once, so a competing writer shows up here, before any change is made
    // and with nothing to roll back.
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    if (Apply(clearAll, changes, error) && Exec("COMMIT", error)) return true;
    // Needed after a failed COMMIT too, which can leave the transaction open. It bypasses Exec so
    // that the original error is kept.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PreferenceFile::Apply(bool clearAll, const Changes& changes, Error& error) {
    // Clearing comes first, so values set after a clear survive it in the same transaction.
    if (clearAll && !Exec("DELETE FROM prefs", error)) return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* stmt = value ? upsert_ : delete_;
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        bool bound = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
                         SQLITE_OK &&
                     (!value || BindValue(stmt, *value));
        if (!bound || sqlite3_step(stmt) != SQLITE_DONE) {
            // The error is read before the reset, since later SQLite calls may replace it.
            error = LastError();
            sqlite3_reset(stmt);
            return false;
        }
    }
    return true;
}

}  // namespace engine
