#pragma once
// The persistent key-value store: string values by string key, kept in an SQLite database at
// <Paths::dataDir()>/prefs.sqlite3 (WAL journal, synchronous=FULL).
//
// SetString writes into an open transaction; Flush commits it durably, so after Flush returns true
// the values survive a crash or power loss, and values set since the last Flush do not. (In a
// browser the file lives in memory and is copied to IndexedDB after each Flush: the values are
// durable once that copy completes, a moment after Flush returns.) Reads come
// from memory, which always holds the latest values, also when a write or a commit failed.
//
// A database that cannot be opened for writing for a reason of the machine (a read-only folder, a
// full disk, another instance holding it) is read if it can be, write-ahead log included, and
// saving is off: each Flush tries to open it for writing again. One whose values cannot be read
// exactly is logged and the store runs in memory, never writing that file in this run (Flush
// then returns false), so the saves it holds are never replaced by a fresh start. A corrupt file
// (damage found at the open by the full integrity check or later by any statement, or a values
// table that is not ours) and one that SQLite refuses for a reason of the file itself (a header
// from a future format, a header that forbids writing) is moved aside as prefs.sqlite3.corrupt-<n>
// (never deleted) and a fresh database is started in its place with every value in memory (for
// the latter, whatever of the file could still be read).

#include <map>
#include <memory>
#include <optional>
#include <string>

class KeyValueStore {
 public:
  // The store of the current data folder, opened on first use and again after
  // Paths::dataDir() changes.
  static KeyValueStore& instance();
  // Commits what is pending and closes the store; the next instance() opens it again.
  static void Close();

  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  // Commits every change since the last successful Flush. On failure logs, returns false and
  // keeps the changes, so a later Flush tries them again.
  bool Flush();

  // True when the values were read from the database file, false when only in memory.
  bool persistent() const;
  // True when changes can be written to the file (not only read from it).
  bool saving() const;

  // What the open database reports for the settings its durability rests on.
  struct Durability {
    std::string journalMode;  // "wal"
    int synchronous = -1;     // 2 is FULL: every commit is synced to disk before it returns
  };
  // The open database's settings; the defaults when the store runs in memory.
  Durability durability() const;
  const std::string& filePath() const { return filePath_; }

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore();

  static constexpr const char* kFileName = "prefs.sqlite3";

 private:
  class Database;
  explicit KeyValueStore(std::string dataDir);
  void Open();
  // Reads the file's values into memory after it could not be opened for writing; saving is off.
  // False when they cannot be read exactly (a file read past its write-ahead log is not).
  bool ReadValues();
  // Moves the damaged file aside and starts a fresh one that is to hold every value in memory.
  void StartFresh(const std::string& why);
  bool ReopenForWriting();
  // After a failed statement: when it found damage, starts fresh and says whether to try again.
  bool RecoverIfCorrupt();
  bool CommitPending();
  // Writes one change into the open transaction; false when the database refused it.
  bool Write(const std::string& key, const std::optional<std::string>& value);
  bool WritePending();

  std::string dataDir_;
  std::string filePath_;
  std::unique_ptr<Database> db_;
  std::map<std::string, std::string> values_;
  // Changes since the last successful commit (nullopt: deleted).
  std::map<std::string, std::optional<std::string>> pending_;
  // Every pending change is in the database's open transaction.
  bool transactionHoldsPending_ = true;
  // The file's values were read, but the file is not open for writing.
  bool readOnly_ = false;
  // The file exists but its values could not be read: it is never written in this run, so the
  // saves it holds are not replaced by what memory holds.
  bool unread_ = false;
};
