#include "sandbox/GameServerStore.h"

#include <openssl/rand.h>

#include <ctime>
#include <functional>

#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxServer.h"

namespace Sandbox {
namespace {

// Run by Use before the first operation. IF NOT EXISTS makes a repeat harmless, but it also means
// that a column added here does not reach a table that already exists.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS gs_orders(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  order_id TEXT NOT NULL UNIQUE,
  channel TEXT NOT NULL,
  method TEXT NOT NULL,
  step TEXT NOT NULL,
  charge_id INTEGER NOT NULL,
  amount REAL NOT NULL,
  coins INTEGER NOT NULL,
  status INTEGER NOT NULL,
  page_token TEXT NOT NULL,
  commits INTEGER NOT NULL DEFAULT 0,
  credited INTEGER NOT NULL DEFAULT 0,
  end_url TEXT,
  url_params TEXT,
  created_at INTEGER NOT NULL,
  settled_at INTEGER);
CREATE TABLE IF NOT EXISTS gs_kyc(
  level TEXT PRIMARY KEY,
  status INTEGER NOT NULL,
  kyc_type INTEGER NOT NULL,
  token TEXT NOT NULL,
  rewarded INTEGER NOT NULL);
)sql";

constexpr const char* kOrderColumns =
    "id, order_id, channel, method, step, charge_id, amount, coins, status, page_token, commits, "
    "COALESCE(end_url, ''), COALESCE(url_params, '')";

// One prepared statement with bound values; finalised when it goes.
class Statement {
  public:
    // A statement that cannot be prepared stays null: Bind then does nothing and Step answers
    // SQLITE_ERROR, so callers may test just the final Step or Run.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, const std::string& text) {
        if (stmt_)
            sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t number) {
        if (stmt_) sqlite3_bind_int64(stmt_, index, number);
        return *this;
    }
    Statement& Bind(int index, double number) {
        if (stmt_) sqlite3_bind_double(stmt_, index, number);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE, or an error code.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    // For statements that return no rows. An UPDATE that matches nothing still succeeds, so
    // callers who need to know read the record again.
    bool Run() { return Step() == SQLITE_DONE; }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    double Real(int column) const { return sqlite3_column_double(stmt_, column); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
    const char* Error() const { return sqlite3_errmsg(db_); }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Gives two digits per byte, high half first: 0x3F becomes 3f, and 16 bytes make 32 characters. An
// empty result means the random source failed.
std::string RandomHex(int bytes) {
    std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
    if (RAND_bytes(raw.data(), bytes) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : raw) {
        hex += kHex[b >> 4];
        hex += kHex[b & 0x0F];
    }
    return hex;
}

// Twelve random decimal digits.
std::string RandomDigits() {
    unsigned char raw[12];
    if (RAND_bytes(raw, sizeof raw) != 1) return {};
    std::string digits;
    for (unsigned char b : raw) digits += static_cast<char>('0' + b % 10);
    return digits;
}

std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

GameServerStore::Order ReadOrder(const Statement& s) {
    GameServerStore::Order order;
    order.id = s.Int(0);
    order.order_id = s.Text(1);
    order.channel = s.Text(2);
    order.method = s.Text(3);
    order.step = s.Text(4);
    order.charge_id = static_cast<std::int32_t>(s.Int(5));
    order.amount = s.Real(6);
    order.coins = static_cast<std::int32_t>(s.Int(7));
    order.status = static_cast<std::int32_t>(s.Int(8));
    order.page_token = s.Text(9);
    order.commits = s.Int(10);
    order.end_url = s.Text(11);
    order.url_params = s.Text(12);
    return order;
}

std::optional<GameServerStore::Order> SelectOrder(sqlite3* db, const std::string& orderId) {
    Statement s(db, (std::string("SELECT ") + kOrderColumns + " FROM gs_orders WHERE order_id = ?1").c_str());
    s.Bind(1, orderId);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return ReadOrder(s);
}

// Tells two cases apart that SelectOrder merges: no stored row gives a default record with the
// level filled in, while a database error gives nullopt.
std::optional<GameServerStore::Kyc> SelectKyc(sqlite3* db, const std::string& level) {
    Statement s(db, "SELECT level, status, kyc_type, token, rewarded FROM gs_kyc WHERE level = ?1");
    s.Bind(1, level);
    GameServerStore::Kyc kyc;
    kyc.level = level;
    int rc = s.Step();
    if (rc == SQLITE_ROW) {
        kyc.status = static_cast<std::int32_t>(s.Int(1));
        kyc.kyc_type = static_cast<std::int32_t>(s.Int(2));
        kyc.token = s.Text(3);
        kyc.rewarded = s.Int(4) != 0;
    } else if (rc != SQLITE_DONE) {
        return std::nullopt;
    }
    return kyc;
}

// Writes the whole record over a stored one, so pass a record read by SelectKyc; one built from
// scratch would clear the token and the rewarded mark.
bool StoreKyc(sqlite3* db, const GameServerStore::Kyc& kyc) {
    Statement s(db,
                "INSERT INTO gs_kyc(level, status, kyc_type, token, rewarded) VALUES(?1, ?2, ?3, ?4, ?5) "
                "ON CONFLICT(level) DO UPDATE SET status = excluded.status, kyc_type = excluded.kyc_type, "
                "token = excluded.token, rewarded = excluded.rewarded");
    s.Bind(1, kyc.level)
        .Bind(2, std::int64_t{kyc.status})
        .Bind(3, std::int64_t{kyc.kyc_type})
        .Bind(4, kyc.token)
        .Bind(5, std::int64_t{kyc.rewarded ? 1 : 0});
    return s.Run();
}

}  // namespace

const std::vector<GameServerStore::Item>& GameServerStore::Catalogue() {
    // Built once and not changed afterwards, so the pointers FindItem gives out stay valid between
    // calls.
    static const std::vector<Item> items = {{1, 5, 5000},    {2, 10, 10000},   {3, 20, 20000},
                                            {4, 50, 50000},  {5, 100, 100000}, {6, 200, 200000},
                                            {7, 500, 500000}};
    return items;
}

const GameServerStore::Item* GameServerStore::FindItem(std::int64_t id) {
    for (const Item& item : Catalogue())
        if (item.id == id) return &item;
    return nullptr;
}

// Runs work on the database and reports whether it succeeded. When work returns false, SQLite's
// last message is logged, so an order that is merely not found must return true or an ordinary
// miss would read as a fault.
bool GameServerStore::Use(const std::function<bool(sqlite3*)>& work) {
    bool done = false;
    bool open = server_.WithDatabase([&](sqlite3* db) {
        if (!schemaReady_) {
            char* error = nullptr;
            if (sqlite3_exec(db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
                SandboxLog::Warning(std::string("game-server tables cannot be made: ") +
                                    (error ? error : "?"));
                sqlite3_free(error);
                return;
            }
            // Set after success, so a failed attempt is tried again at the next call.
            schemaReady_ = true;
        }
        done = work(db);
        if (!done) SandboxLog::Warning(std::string("game-server database: ") + sqlite3_errmsg(db));
    });
    return open && done;
}

// Stores a new order in state kCreated. For channel abc and item 3 the order id is abc_3_ followed
// by the digits. The result is filled after the insert, so a failure leaves nullopt.
std::optional<GameServerStore::Order> GameServerStore::CreateOrder(const std::string& channel,
                                                                   const std::string& method,
                                                                   const Item& item,
                                                                   const std::string& step) {
    std::optional<Order> created;
    Use([&](sqlite3* db) {
        Order order;
        order.channel = channel;
        order.method = method;
        order.step = step;
        order.charge_id = item.id;
        order.amount = item.amount;
        order.coins = item.coins;
        order.page_token = RandomHex(16);
        // channel_chargeId_random: the shape order ids have on the wire.
        order.order_id = channel + "_" + std::to_string(item.id) + "_" + RandomDigits();
        Statement s(
            db,
            "INSERT INTO gs_orders(order_id, channel, method, step, charge_id, amount, coins, status, "
            "page_token, created_at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        s.Bind(1, order.order_id)
            .Bind(2, order.channel)
            .Bind(3, order.method)
            .Bind(4, order.step)
            .Bind(5, std::int64_t{order.charge_id})
            .Bind(6, order.amount)
            .Bind(7, std::int64_t{order.coins})
            .Bind(8, std::int64_t{kCreated})
            .Bind(9, order.page_token)
            .Bind(10, Now());
        // An order without a page token is refused, because SettleFromPage relies on comparing
        // that token.
        if (order.page_token.empty() || !s.Run()) return false;
        order.id = sqlite3_last_insert_rowid(db);
        created = std::move(order);
        return true;
    });
    return created;
}

std::optional<GameServerStore::Order> GameServerStore::FindOrder(const std::string& orderId) {
    std::optional<Order> found;
    Use([&](sqlite3* db) {
        found = SelectOrder(db, orderId);
        return true;
    });
    return found;
}

std::optional<GameServerStore::Order> GameServerStore::SettleFromPage(const std::string& orderId,
                                                                      const std::string& token, bool pay) {
    std::optional<Order> settled;
    Use([&](sqlite3* db) {
        std::optional<Order> order = SelectOrder(db, orderId);
        if (!order || order->page_token != token) return true;
        if (order->status == kCreated) {
            // The status in the WHERE clause leaves an order alone if it is no longer open.
            // Reading the row again gives the caller the stored state. A payment and a
            // cancellation both set settled_at.
            Statement s(db,
                        "UPDATE gs_orders SET status = ?1, settled_at = ?2 WHERE id = ?3 AND status = ?4");
            s.Bind(1, std::int64_t{pay ? kPaid : kCancelled}).Bind(2, Now()).Bind(3, order->id);
            s.Bind(4, std::int64_t{kCreated});
            if (!s.Run()) return false;
            order = SelectOrder(db, orderId);
        }
        settled = order;
        return true;
    });
    return settled;
}

std::optional<GameServerStore::Order> GameServerStore::Commit(const std::string& orderId,
                                                              const std::string& endUrl,
                                                              const std::string& urlParams) {
    std::optional<Order> committed;
    Use([&](sqlite3* db) {
        Statement s(
            db,
            "UPDATE gs_orders SET commits = commits + 1, end_url = COALESCE(NULLIF(?2, ''), end_url), "
            "url_params = CASE WHEN ?2 = '' THEN url_params ELSE ?3 END, "
            "credited = CASE WHEN status = ?4 THEN 1 ELSE credited END WHERE order_id = ?1");
        s.Bind(1, orderId).Bind(2, endUrl).Bind(3, urlParams).Bind(4, std::int64_t{kPaid});
        if (!s.Run()) return false;
        committed = SelectOrder(db, orderId);
        return true;
    });
    return committed;
}

// Takes no order id, so the highest row id decides. With orders 7 and 9 both waiting, the first
// call moves 9 and the next one 7.
std::optional<GameServerStore::Order> GameServerStore::AdvanceCardOrder() {
    std::optional<Order> advanced;
    Use([&](sqlite3* db) {
        Statement find(db,
                       "SELECT order_id FROM gs_orders WHERE step = 'wait_form' AND status = ?1 "
                       "ORDER BY id DESC LIMIT 1");
        find.Bind(1, std::int64_t{kCreated});
        int rc = find.Step();
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return false;
        const std::string orderId = find.Text(0);
        Statement update(db, "UPDATE gs_orders SET step = 'webview' WHERE order_id = ?1");
        update.Bind(1, orderId);
        if (!update.Run()) return false;
        advanced = SelectOrder(db, orderId);
        return true;
    });
    return advanced;
}

std::optional<GameServerStore::Totals> GameServerStore::CurrentTotals() {
    std::optional<Totals> totals;
    Use([&](sqlite3* db) {
        // SUM over no rows is NULL; COALESCE turns it into 0. Both queries are aggregates that
        // give one row, so another result is an error.
        Statement orders(db,
                         "SELECT COALESCE(SUM(amount), 0), COALESCE(SUM(coins), 0) FROM gs_orders "
                         "WHERE credited = 1");
        Statement rewards(db, "SELECT COUNT(*) FROM gs_kyc WHERE rewarded = 1");
        if (orders.Step() != SQLITE_ROW || rewards.Step() != SQLITE_ROW) return false;
        Totals t;
        t.money = orders.Real(0);
        t.chips = static_cast<std::int32_t>(orders.Int(1));
        t.bonus = static_cast<double>(rewards.Int(0) * kKycReward);
        totals = t;
        return true;
    });
    return totals;
}

std::optional<GameServerStore::Kyc> GameServerStore::FindKyc(const std::string& level) {
    std::optional<Kyc> kyc;
    Use([&](sqlite3* db) {
        kyc = SelectKyc(db, level);
        // An unknown level has already become a default record, so an empty result here is a
        // database error and gets logged.
        return kyc.has_value();
    });
    return kyc;
}

std::optional<GameServerStore::Kyc> GameServerStore::IssueKycToken(const std::string& level) {
    std::optional<Kyc> kyc;
    Use([&](sqlite3* db) {
        kyc = SelectKyc(db, level);
        if (!kyc) return false;
        // A token already stored is kept, so asking again returns the same one.
        if (kyc->token.empty()) kyc->token = RandomHex(16);
        return !kyc->token.empty() && StoreKyc(db, *kyc);
    });
    return kyc;
}

std::optional<GameServerStore::Kyc> GameServerStore::PassKyc(const std::string& level, std::int32_t kycType) {
    std::optional<Kyc> kyc;
    Use([&](sqlite3* db) {
        kyc = SelectKyc(db, level);
        if (!kyc) return false;
        // The rewarded mark keeps the value just read, so passing a check twice does not open its
        // reward again.
        kyc->status = kKycPassed;
        kyc->kyc_type = kycType;
        if (kyc->token.empty()) kyc->token = RandomHex(16);
        return StoreKyc(db, *kyc);
    });
    return kyc;
}

std::optional<std::int32_t> GameServerStore::ClaimKycReward(const std::string& level) {
    std::optional<std::int32_t> reward;
    Use([&](sqlite3* db) {
        std::optional<Kyc> kyc = SelectKyc(db, level);
        if (!kyc) return false;
        if (kyc->status != kKycPassed || kyc->rewarded) {
            reward = 0;
            return true;
        }
        // The mark is stored before the amount is reported: if the write fails, the caller gets
        // nullopt and not a reward that could be claimed again. The first claim answers 5, the
        // next one 0.
        kyc->rewarded = true;
        if (!StoreKyc(db, *kyc)) return false;
        reward = kKycReward;
        return true;
    });
    return reward;
}

}  // namespace Sandbox
