/*
 * Looks into a SQLite file through a connection of its own, so it sees what was committed and not
 * what another connection still has pending. Both functions go through FirstText, which opens the
 * file, reads one value and closes it again.
 */
#include "support/store_file.h"

#include <sqlite3.h>

#include <memory>

namespace {
struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Connection OpenReadOnly(const std::string& file) {
  sqlite3* raw = nullptr;
  // Read-only, so a missing file is not created. SQLite usually hands back a handle even when
  // opening fails, so it is owned either way, and the failure then surfaces in the prepare step.
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Connection db(raw);
  // Waits up to 2 seconds for a lock held by another connection.
  if (db) sqlite3_busy_timeout(db.get(), 2000);
  return db;
}

// Runs `sql` (with `key` bound to ?1 when given) and returns the first column of its first row.
std::optional<std::string> FirstText(const std::string& file, const char* sql,
                                     const std::string* key) {
  const Connection db = OpenReadOnly(file);
  if (!db) return std::nullopt;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
  // Declared after `db`, so it is finalized before the connection closes.
  const Statement statement(raw);
  if (key) sqlite3_bind_text(raw, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
  if (sqlite3_step(raw) != SQLITE_ROW) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  // A NULL value gives an empty string, while a missing row gives nullopt.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(raw, 0)))
              : std::string();
}
}  // namespace

namespace store_file {
std::optional<std::string> CommittedValue(const std::string& databaseFile, const std::string& key) {
  return FirstText(databaseFile, "SELECT value FROM prefs WHERE key = ?1", &key);
}

// Gives an empty string when the file cannot be read.
std::string JournalMode(const std::string& databaseFile) {
  return FirstText(databaseFile, "PRAGMA journal_mode", nullptr).value_or("");
}
}  // namespace store_file
