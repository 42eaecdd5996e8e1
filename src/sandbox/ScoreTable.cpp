/*
 * Stores and ranks scores through one SQLite connection held for the object's life. The
 * constructor either leaves an open database with its table in place or a null handle. With a null
 * handle no statement can be prepared, so Post answers false and Top an empty list. Each call
 * prepares its own Statement, binds its values, steps it and finalizes it on leaving scope.
 */
#include "sandbox/ScoreTable.h"

#include "sandbox/SandboxLog.h"

namespace Sandbox {
namespace {

// Owns one prepared statement. Test it before binding or stepping: it is false when the database
// is null or the SQL could not be prepared. Finalizing a null statement does nothing, so the
// destructor needs no check.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    void Bind(int at, std::string_view text) {
        // An empty view may have no storage at all, which SQLite would bind as NULL.
        sqlite3_bind_text(stmt_, at, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void Bind(int at, long long value) { sqlite3_bind_int64(stmt_, at, value); }
    int Step() { return sqlite3_step(stmt_); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
    long long Integer(int column) const { return sqlite3_column_int64(stmt_, column); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

ScoreTable::ScoreTable(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // The message belongs to the handle, so it is read before closing; SQLite usually hands
        // out a handle even when opening fails, and that must be closed too.
        SandboxLog::Warning("score service: cannot open " + path + ": " + sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to about two seconds for a lock held by another connection before a statement fails
    // as busy.
    sqlite3_busy_timeout(db_, 2000);
    const char* schema =
        "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, id_user TEXT NOT NULL, name TEXT NOT NULL,"
        " avatar TEXT NOT NULL, country TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (board, id_user))";
    if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        SandboxLog::Warning(std::string("score service: cannot make its table: ") + sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

ScoreTable::~ScoreTable() {
    sqlite3_close(db_);
}

bool ScoreTable::Post(const Entry& e) {
    // The conflict target is the table's primary key. With 900 stored, a post of 700 leaves 900
    // but still replaces name, picture and country; a post of 1200 raises the score as well.
    Statement insert(
        db_,
        "INSERT INTO scores (board, id_user, name, avatar, country, score) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
        " ON CONFLICT (board, id_user) DO UPDATE SET name = excluded.name, avatar = excluded.avatar,"
        " country = excluded.country, score = MAX(score, excluded.score)");
    if (!insert) return false;
    insert.Bind(1, e.table);
    insert.Bind(2, e.idUser);
    insert.Bind(3, e.name);
    insert.Bind(4, e.avatar);
    insert.Bind(5, e.country);
    insert.Bind(6, e.score);
    return insert.Step() == SQLITE_DONE;
}

std::vector<ScoreTable::Row> ScoreTable::Top(std::string_view table, int limit,
                                             std::string_view country) const {
    std::vector<Row> rows;
    // The country is bound once and used twice: an empty string makes the first test true for
    // every row. A NULL there would match nothing.
    Statement select(db_,
                     "SELECT name, avatar, score FROM scores WHERE board = ?1 AND (?2 = '' OR country = ?2)"
                     " ORDER BY score DESC, name ASC LIMIT ?3");
    if (!select) return rows;
    select.Bind(1, table);
    select.Bind(2, country);
    // SQLite takes a negative limit as no limit at all; ScoreRequest::Limit passes 1 to 100.
    select.Bind(3, static_cast<long long>(limit));
    while (select.Step() == SQLITE_ROW) rows.push_back({select.Text(0), select.Text(1), select.Integer(2)});
    return rows;
}

}  // namespace Sandbox
