/*
 * Runs the pay center's SQL on a connection this class borrows and never closes. A call prepares a
 * short-lived statement, binds values in the order of the question marks, steps it, and copies out
 * what it needs before the destructor finalizes it. The calls open no transaction themselves: a
 * caller that wants CheckNonce, Insert and RecordNonce to stand or fall together must put them
 * between Begin and Commit, and call Rollback on failure. Database errors are logged here and come
 * back as false, NonceState::Error or nullopt, except that AppOrderIdTaken answers true.
 */
#include "sandbox/PayCenterSandboxOrders.h"

#include <utility>

#include "engine/core/Log.h"

namespace Sandbox {
namespace {

// IF NOT EXISTS lets this run at each construction, but it leaves an existing table as it is, so a
// column added here does not reach a database file created earlier. UNIQUE(app_key, app_order_id)
// makes Insert fail on a repeated app order id even if AppOrderIdTaken was not asked; two apps may
// still use the same id.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS paycenter_orders(
  order_no TEXT PRIMARY KEY,
  app_key TEXT NOT NULL,
  app_user_id INTEGER NOT NULL,
  app_order_id TEXT NOT NULL,
  channel TEXT NOT NULL,
  amount TEXT NOT NULL,
  currency TEXT NOT NULL,
  callback_url TEXT NOT NULL,
  status INTEGER NOT NULL,
  page_token TEXT NOT NULL,
  request_id TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  pay_at INTEGER,
  UNIQUE(app_key, app_order_id));
CREATE TABLE IF NOT EXISTS paycenter_nonces(
  app_key TEXT NOT NULL,
  nonce TEXT NOT NULL,
  fingerprint TEXT NOT NULL,
  answer TEXT,
  created_at INTEGER NOT NULL,
  PRIMARY KEY(app_key, nonce));
CREATE INDEX IF NOT EXISTS paycenter_nonces_age ON paycenter_nonces(created_at);
)sql";

constexpr std::int64_t kNonceLifetimeSeconds = 24 * 3600;

// One prepared statement; binds by position, starting at 1.
class Statement {
  public:
    // A failed prepare leaves stmt_ null. Bind then does nothing and Step answers SQLITE_ERROR, so
    // callers need to check only the result of Step.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            engine::Log::Error(std::string("sandbox pay center: bad statement: ") + sqlite3_errmsg(db));
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(std::string_view text) {
        // The index is raised before use, so the first Bind fills parameter 1. SQLITE_TRANSIENT
        // makes SQLite take its own copy, so the viewed text need not outlive this call.
        if (stmt_)
            sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(const std::string& text) { return Bind(std::string_view(text)); }
    Statement& Bind(std::int64_t value) {
        if (stmt_) sqlite3_bind_int64(stmt_, ++index_, value);
        return *this;
    }
    Statement& Bind(const std::optional<std::string>& text) {
        if (text) return Bind(std::string_view(*text));
        // An absent value still uses up a position; otherwise the values bound after it would land
        // one parameter too early.
        if (stmt_) sqlite3_bind_null(stmt_, ++index_);
        return *this;
    }
    Statement& Bind(std::optional<std::int64_t> value) {
        if (value) return Bind(*value);
        if (stmt_) sqlite3_bind_null(stmt_, ++index_);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() {
        if (!stmt_) return SQLITE_ERROR;
        int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            engine::Log::Error(std::string("sandbox pay center: database: ") + sqlite3_errmsg(db_));
        return rc;
    }
    std::string Text(int column) const {
        // Valid only after Step answered SQLITE_ROW. The text is fetched before its byte count so
        // that the count belongs to the UTF-8 form. SQL NULL reads as an empty string, so callers
        // that must tell the two apart ask IsNull first.
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column))
                    : "";
    }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int index_ = 0;
};

}  // namespace

PayCenterSandboxOrders::PayCenterSandboxOrders(sqlite3* db) : db_(db) {
    // The null test comes first, so Exec is not run without a connection and Ready() stays false.
    ready_ = db_ && Exec(kSchema);
}

bool PayCenterSandboxOrders::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    engine::Log::Error(std::string("sandbox pay center: database: ") + (message ? message : "error"));
    // SQLite allocated the message; it is released once the log line holds a copy.
    sqlite3_free(message);
    return false;
}

bool PayCenterSandboxOrders::Begin() {
    // IMMEDIATE takes the write lock at once. What the transaction reads, such as a nonce being
    // new, then cannot be changed by another connection before the writes that rely on it.
    return Exec("BEGIN IMMEDIATE");
}
bool PayCenterSandboxOrders::Commit() {
    return Exec("COMMIT");
}
void PayCenterSandboxOrders::Rollback() {
    // Bypasses Exec so that a rollback with no open transaction, for instance after SQLite has
    // already rolled back by itself, logs nothing.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

PayCenterSandboxOrders::NonceUse PayCenterSandboxOrders::CheckNonce(std::string_view appKey,
                                                                    std::string_view nonce,
                                                                    std::string_view fingerprint) {
    // The primary key allows at most one row per app key and nonce, so a single Step decides: no
    // row means New, a row is judged by its fingerprint.
    Statement select(db_, "SELECT fingerprint, answer FROM paycenter_nonces WHERE app_key = ? AND nonce = ?");
    select.Bind(appKey).Bind(nonce);
    int rc = select.Step();
    if (rc == SQLITE_DONE) return {NonceState::New, std::nullopt};
    if (rc != SQLITE_ROW) return {NonceState::Error, std::nullopt};
    if (select.Text(0) != fingerprint) return {NonceState::OtherRequest, std::nullopt};
    NonceUse use{NonceState::SameRequest, std::nullopt};
    // An empty answer that was stored stays distinct from no answer: the first gives an empty
    // string, the second leaves nullopt.
    if (!select.IsNull(1)) use.answer = select.Text(1);
    return use;
}

bool PayCenterSandboxOrders::RecordNonce(std::string_view appKey, std::string_view nonce,
                                         std::string_view fingerprint,
                                         const std::optional<std::string>& answer, std::int64_t now) {
    Statement prune(db_, "DELETE FROM paycenter_nonces WHERE created_at < ?");
    // Both times are in seconds. With now = 200000 the limit is 113600: a row created at 113599 is
    // deleted, one created at 113600 stays.
    prune.Bind(now - kNonceLifetimeSeconds);
    if (prune.Step() != SQLITE_DONE) return false;
    // A replayed read keeps its row (answer NULL), so the row is only ever added once.
    Statement insert(
        db_,
        "INSERT OR IGNORE INTO paycenter_nonces(app_key, nonce, fingerprint, answer, created_at) "
        "VALUES (?, ?, ?, ?, ?)");
    // A nonce already present is ignored and still counts as success, with its first fingerprint,
    // answer and time kept. Because pruning ran first, an expired row with the same nonce is gone
    // by now and a new one takes its place.
    insert.Bind(appKey).Bind(nonce).Bind(fingerprint).Bind(answer).Bind(now);
    return insert.Step() == SQLITE_DONE;
}

bool PayCenterSandboxOrders::AppOrderIdTaken(std::string_view appKey, std::string_view appOrderId) {
    Statement select(db_, "SELECT 1 FROM paycenter_orders WHERE app_key = ? AND app_order_id = ?");
    select.Bind(appKey).Bind(appOrderId);
    return select.Step() != SQLITE_DONE;  // an error counts as taken: never risk a second order
}

bool PayCenterSandboxOrders::Insert(const Order& o) {
    Statement insert(
        db_,
        "INSERT INTO paycenter_orders(order_no, app_key, app_user_id, app_order_id, channel, amount, "
        "currency, callback_url, status, page_token, request_id, created_at, pay_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The thirteen binds must follow the column list above; a swapped pair of text values would be
    // stored without any error. A repeated order number or app order id breaks a constraint and
    // gives false.
    insert.Bind(o.order_no).Bind(o.app_key).Bind(o.app_user_id).Bind(o.app_order_id).Bind(o.channel);
    insert.Bind(o.amount)
        .Bind(o.currency)
        .Bind(o.callback_url)
        .Bind(std::int64_t{o.status})
        .Bind(o.page_token);
    insert.Bind(o.request_id).Bind(o.created_at).Bind(o.pay_at);
    return insert.Step() == SQLITE_DONE;
}

std::optional<PayCenterSandboxOrders::Order> PayCenterSandboxOrders::Find(std::string_view orderNo) {
    Statement select(
        db_,
        "SELECT order_no, app_key, app_user_id, app_order_id, channel, amount, currency, callback_url, "
        "status, page_token, request_id, created_at, pay_at FROM paycenter_orders WHERE order_no = ?");
    select.Bind(orderNo);
    // An unknown order and a database error both give nullopt; only the error leaves a log line.
    if (select.Step() != SQLITE_ROW) return std::nullopt;
    Order o;
    o.order_no = select.Text(0);
    o.app_key = select.Text(1);
    o.app_user_id = select.Int(2);
    o.app_order_id = select.Text(3);
    o.channel = select.Text(4);
    o.amount = select.Text(5);
    o.currency = select.Text(6);
    o.callback_url = select.Text(7);
    o.status = static_cast<int>(select.Int(8));
    o.page_token = select.Text(9);
    o.request_id = select.Text(10);
    o.created_at = select.Int(11);
    // Reading NULL as an integer would give 0, a real time; the check keeps an order without a pay
    // time at nullopt.
    if (!select.IsNull(12)) o.pay_at = select.Int(12);
    return o;
}

bool PayCenterSandboxOrders::ChangeStatus(std::string_view orderNo, int from, int to,
                                          std::optional<std::int64_t> payAt) {
    Statement update(db_,
                     "UPDATE paycenter_orders SET status = ?, pay_at = ? WHERE order_no = ? AND status = ?");
    // Testing the old status inside the UPDATE makes check and change one step: if two callers
    // move the same order out of `from`, the second matches no row and gets false. pay_at is
    // overwritten too, so nullopt clears it.
    update.Bind(std::int64_t{to}).Bind(payAt).Bind(orderNo).Bind(std::int64_t{from});
    // The change count belongs to the connection's latest write, so it must be read before another
    // statement runs on it.
    return update.Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

}  // namespace Sandbox
