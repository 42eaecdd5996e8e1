/*
 * Decides whether a signature is new by trying to insert it under a primary key. Use does
 * everything in one WithDatabase call: create the schema if needed, drop expired rows, then
 * insert. Since those calls are serialised, no other caller's statement comes between the insert
 * and its change count.
 */
#include "sandbox/SignatureLedger.h"

#include <sqlite3.h>

#include "sandbox/SandboxServer.h"

namespace Sandbox {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS gs_signatures(
  signature TEXT PRIMARY KEY,
  stamp INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS gs_signatures_stamp ON gs_signatures(stamp);
)sql";

// Runs one statement with the given values bound; the number of rows it changed, -1 on failure.
int Run(sqlite3* db, const char* sql, std::string_view text, std::int64_t number) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return -1;
    int index = 1;
    // With no text the number takes ?1, as the DELETE expects; otherwise it takes ?2.
    if (!text.empty())
        sqlite3_bind_text(stmt, index++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(stmt, index, number);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? sqlite3_changes(db) : -1;
}

}  // namespace

SignatureLedger::Claim SignatureLedger::Use(std::string_view signature, std::int64_t timestamp,
                                            std::int64_t now) {
    // Stays the answer if the database is not open or a step below fails.
    Claim claim = Claim::Unavailable;
    if (signature.empty()) return claim;
    server_.WithDatabase([&](sqlite3* db) {
        if (!schemaReady_) schemaReady_ = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!schemaReady_) return;
        // With a window of 300 and now at 1000, stamps below 700 go and 700 itself stays.
        if (Run(db, "DELETE FROM gs_signatures WHERE stamp < ?1", {}, now - windowSeconds_) < 0) return;
        const int added = Run(db, "INSERT OR IGNORE INTO gs_signatures(signature, stamp) VALUES(?1, ?2)",
                              signature, timestamp);
        if (added >= 0) claim = added == 1 ? Claim::Fresh : Claim::Replayed;
    });
    return claim;
}

}  // namespace Sandbox
