#include "platform/store/key_value_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/base/log.h"
#include "platform/store/paths.h"
#include "platform/store/saved_files.h"

namespace {
struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool MayWrite(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return access(path.c_str(), W_OK) == 0 &&
         access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

// Whether the machine explains why a database could not be opened for saving: another program
// holds it, the disk is full or failing, the file or its folder may not be written. Any other
// refusal of a file that exists ("unsupported file format", a file that says it is read-only)
// is damage in the file itself.
bool MachineExplains(int code, const std::string& path) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
      return true;
    case SQLITE_READONLY:
      // The extended codes name a journal or lock that cannot be made; the plain one, on a file
      // the machine lets us write, comes from the file's own header.
      return code != SQLITE_READONLY || !MayWrite(path);
    default:
      return false;
  }
}

// Whether the write-ahead log beside `path` holds anything: commits not yet in the file itself.
bool LogHoldsSaves(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path + "-wal", error);
  return !error && size > 0;
}

// A file path as an SQLite URI path: everything but plain path characters percent-encoded.
std::string UriPath(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri;
}

// Moves a corrupt database (and its journal files) aside as <file>.corrupt-<n>, keeping it for
// inspection; returns the new name.
std::string MoveAside(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  int n = 1;
  while (fs::exists(file + ".corrupt-" + std::to_string(n), error)) ++n;
  const std::string aside = file + ".corrupt-" + std::to_string(n);
  fs::rename(file, aside, error);
  if (error) debug::LogError("cannot move " + file + " aside: " + error.message());
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(file + suffix, error)) fs::rename(file + suffix, aside + suffix, error);
  }
  return aside;
}
}  // namespace

// One open SQLite database holding the table of values, with its prepared statements. Keys and
// values only ever reach SQLite as bound parameters.
class KeyValueStore::Database {
 public:
  // How the file is opened: for saving; only for reading, with the usual locks; for reading with
  // the log's index in memory, not in the shared file beside it (which a full disk or a file-size
  // limit may not let us make), under an exclusive lock; or read as it stands on disk, past any
  // lock another instance holds (its write-ahead log is not seen).
  enum class Access { kReadWrite, kReadOnly, kExclusiveRead, kImmutable };

  struct OpenResult {
    std::unique_ptr<Database> database;
    std::string error;
    int code = SQLITE_OK;
    bool corrupt = false;
  };

  static OpenResult Open(const std::string& path, std::map<std::string, std::string>& values,
                         Access access = Access::kReadWrite) {
    OpenResult result;
    std::unique_ptr<Database> db(new Database);
    const int code = access == Access::kReadWrite ? db->Setup(path, values)
                                                  : db->SetupReading(path, access, values);
    if (code == SQLITE_OK) {
      result.database = std::move(db);
    } else {
      result.error = db->error_;
      result.code = code;
      result.corrupt = IsCorruption(code);
    }
    return result;
  }

  ~Database() { sqlite3_close_v2(db_); }

  bool inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
  bool Begin() { return Run(begin_.get()) == SQLITE_OK; }
  bool Commit() { return Run(commit_.get()) == SQLITE_OK; }
  void Rollback() {
    if (inTransaction()) Run(rollback_.get());
  }

  bool Put(const std::string& key, const std::string& value) {
    sqlite3_bind_text(put_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(put_.get(), 2, value.data(), static_cast<int>(value.size()),
                      SQLITE_TRANSIENT);
    return Run(put_.get()) == SQLITE_OK;
  }

  bool Remove(const std::string& key) {
    sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return Run(remove_.get()) == SQLITE_OK;
  }

  const std::string& error() const { return error_; }
  // The last failure was damage in the file (any statement may find it, not only the open).
  bool corrupt() const { return IsCorruption(lastCode_); }

  // The first column of the one row a fixed PRAGMA query returns, as text.
  std::string QueryText(const char* sql) {
    Statement query;
    if (Prepare(sql, query) != SQLITE_OK || sqlite3_step(query.get()) != SQLITE_ROW) return "";
    return Column(query.get(), 0);
  }

 private:
  Database() = default;

  int Setup(const std::string& path, std::map<std::string, std::string>& values) {
    int code =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return Fail(code);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);  // another instance of the game: a short stall, then retry
    // Checked before anything is written, so a file set aside is kept exactly as it was found.
    if ((code = CheckSchema()) != SQLITE_OK) return code;
    if ((code = CheckIntegrity()) != SQLITE_OK) return code;
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                            "value TEXT NOT NULL)"}) {
      if ((code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(code);
    }
    if ((code = Prepare()) != SQLITE_OK) return code;
    // A file whose header forbids writing opens and reads as usual and refuses only the first
    // write: one that changes nothing, rolled back, finds it.
    const bool writable = Begin() && Remove("");
    const int refusal = lastCode_;
    Rollback();
    if (!writable) return refusal;
    return LoadAll(values);
  }

  int SetupReading(const std::string& path, Access access,
                   std::map<std::string, std::string>& values) {
    const std::string name = access == Access::kImmutable ? UriPath(path) + "?immutable=1" : path;
    // The exclusive read opens for writing only because SQLite keeps a log's index in memory just
    // for such a connection; it writes nothing.
    const int mode =
        access == Access::kExclusiveRead ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    int code = sqlite3_open_v2(name.c_str(), &db_, mode | SQLITE_OPEN_URI, nullptr);
    if (code != SQLITE_OK) return Fail(code);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);
    if (access == Access::kExclusiveRead) {
      // Nothing is written, not even the checkpoint SQLite makes when the last connection closes.
      sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      code = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA query_only=1", nullptr,
                          nullptr, nullptr);
      if (code != SQLITE_OK) return Fail(code);
    }
    if ((code = CheckSchema()) != SQLITE_OK) return code;
    if ((code = CheckIntegrity()) != SQLITE_OK) return code;
    if (!hasTable_) return SQLITE_OK;  // a file with nothing stored yet
    return LoadAll(values);
  }

  // The values table, when there is one, must be ours: a key text primary key and a value text,
  // both required.
  int CheckSchema() {
    Statement columns;
    int code = Prepare("PRAGMA table_info(prefs)", columns);
    if (code != SQLITE_OK) return code;
    std::string shape;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
      shape += Column(columns.get(), 1) + " " + Column(columns.get(), 2) + " " +
               Column(columns.get(), 3) + " " + Column(columns.get(), 5) + ";";
    }
    if (code != SQLITE_DONE) return Fail(code);
    hasTable_ = !shape.empty();
    if (!hasTable_ || shape == "key TEXT 1 1;value TEXT 1 0;") return SQLITE_OK;
    error_ = "the table prefs is not the store's (" + shape + ")";
    lastCode_ = SQLITE_CORRUPT;
    return SQLITE_CORRUPT;
  }

  // The full check: unlike the quick one it compares the key index with the rows, so a damaged
  // key cannot hide a record or let a save overwrite it. The store is a few pages.
  int CheckIntegrity() {
    Statement check;
    int code = Prepare("PRAGMA integrity_check", check);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return Fail(code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict && std::string_view(verdict) == "ok") return SQLITE_OK;
    error_ = std::string("integrity check failed: ") + (verdict ? verdict : "");
    lastCode_ = SQLITE_CORRUPT;
    return SQLITE_CORRUPT;
  }

  int Prepare() {
    const std::pair<const char*, Statement*> statements[] = {
        {"INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
         "excluded.value",
         &put_},
        {"DELETE FROM prefs WHERE key = ?1", &remove_},
        {"BEGIN IMMEDIATE", &begin_},
        {"COMMIT", &commit_},
        {"ROLLBACK", &rollback_},
    };
    for (const auto& [sql, statement] : statements) {
      if (int code = Prepare(sql, *statement); code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
  }

  int Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    statement.reset(raw);
    return code == SQLITE_OK ? code : Fail(code);
  }

  int LoadAll(std::map<std::string, std::string>& values) {
    Statement select;
    if (int code = Prepare("SELECT key, value FROM prefs", select); code != SQLITE_OK) return code;
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
      values[Column(select.get(), 0)] = Column(select.get(), 1);
    }
    return code == SQLITE_DONE ? SQLITE_OK : Fail(code);
  }

  static std::string Column(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
  }

  // Runs a statement that returns no rows and makes it ready for the next run.
  int Run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : Fail(code);
  }

  int Fail(int code) {
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    lastCode_ = code;
    return code;
  }

  sqlite3* db_ = nullptr;
  std::string error_;
  int lastCode_ = SQLITE_OK;
  bool hasTable_ = false;
  Statement put_, remove_, begin_, commit_, rollback_;
};

namespace {
std::unique_ptr<KeyValueStore>& Instance() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}
}  // namespace

KeyValueStore& KeyValueStore::instance() {
  auto& store = Instance();
  if (store && store->dataDir_ != Paths::dataDir()) Close();
  if (!store) store.reset(new KeyValueStore(Paths::dataDir()));
  return *store;
}

void KeyValueStore::Close() {
  auto& store = Instance();
  if (!store) return;
  if (!store->pending_.empty()) store->Flush();
  store.reset();
}

KeyValueStore::KeyValueStore(std::string dataDir)
    : dataDir_(std::move(dataDir)), filePath_(dataDir_ + "/" + kFileName) {
  Open();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open() {
  auto opened = Database::Open(filePath_, values_);
  if (opened.database) {
    db_ = std::move(opened.database);
    return;
  }
  values_.clear();  // nothing read from a damaged file is trusted
  if (opened.corrupt) {
    StartFresh(opened.error);
    return;
  }
  std::error_code error;
  const bool fileExists = std::filesystem::is_regular_file(filePath_, error);
  if (fileExists && !MachineExplains(opened.code, filePath_)) {
    // Damaged, but what still reads (the header may only forbid writing) goes into the fresh file.
    ReadValues();
    StartFresh(opened.error);
    return;
  }
  if (fileExists && ReadValues()) {
    debug::LogError("the store " + filePath_ + " cannot be written (" + opened.error +
                    "); its values are read, saving is off and the next save tries again");
    return;
  }
  if (fileExists) {
    // Its saves may be newer than anything this run could show: none of them is overwritten.
    unread_ = true;
    debug::LogError("cannot read the store " + filePath_ + " (" + opened.error +
                    "); values are kept in memory and nothing is saved in this run, so the saves "
                    "it holds stay");
    return;
  }
  debug::LogError("cannot open the store " + filePath_ + " (" + opened.error +
                  "); values are kept in memory for this run only");
}

bool KeyValueStore::ReadValues() {
  // A file read as it stands on disk misses what its write-ahead log holds: only without a log.
  std::vector<Database::Access> ways = {Database::Access::kReadOnly,
                                        Database::Access::kExclusiveRead};
  if (!LogHoldsSaves(filePath_)) ways.push_back(Database::Access::kImmutable);
  for (const auto access : ways) {
    std::map<std::string, std::string> stored;
    auto opened = Database::Open(filePath_, stored, access);
    if (!opened.database) continue;
    values_ = std::move(stored);
    // The exclusive connection would lock this run's own later opens out: its values are read.
    if (access != Database::Access::kExclusiveRead) db_ = std::move(opened.database);
    readOnly_ = true;
    return true;
  }
  return false;
}

void KeyValueStore::StartFresh(const std::string& why) {
  db_.reset();
  readOnly_ = false;
  const std::string aside = MoveAside(filePath_);
  std::map<std::string, std::string> none;
  auto opened = Database::Open(filePath_, none);
  db_ = std::move(opened.database);
  // Every value in memory goes into the fresh file at the next flush.
  pending_.clear();
  for (const auto& [key, value] : values_) pending_[key] = value;
  transactionHoldsPending_ = false;
  debug::LogError("the store " + filePath_ + " is corrupt (" + why + "); kept it as " + aside +
                  (db_ ? " and started a fresh one"
                       : " and keeps its values in memory (" + opened.error + ")"));
}

bool KeyValueStore::ReopenForWriting() {
  if (unread_) return false;
  std::map<std::string, std::string> stored;
  auto opened = Database::Open(filePath_, stored);
  if (opened.corrupt) {
    StartFresh(opened.error);
    return db_ != nullptr;
  }
  if (!opened.database) return false;
  // Memory holds this run's values; the file gets every change since the last good commit.
  db_ = std::move(opened.database);
  readOnly_ = false;
  transactionHoldsPending_ = false;
  debug::Log("the store " + filePath_ + " can be written again; saving is on");
  return true;
}

bool KeyValueStore::RecoverIfCorrupt() {
  if (!db_ || !db_->corrupt()) return false;
  const std::string why = db_->error();  // StartFresh closes the database that holds it
  StartFresh(why);
  return db_ != nullptr;
}

bool KeyValueStore::persistent() const {
  return db_ != nullptr || readOnly_;
}

bool KeyValueStore::saving() const {
  return db_ != nullptr && !readOnly_;
}

KeyValueStore::Durability KeyValueStore::durability() const {
  Durability settings;
  if (!db_) return settings;
  settings.journalMode = db_->QueryText("PRAGMA journal_mode");
  const std::string synchronous = db_->QueryText("PRAGMA synchronous");
  if (!synchronous.empty()) settings.synchronous = std::atoi(synchronous.c_str());
  return settings;
}

std::string KeyValueStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

bool KeyValueStore::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  pending_[key] = value;
  if (saving() && transactionHoldsPending_ && !Write(key, value)) {
    transactionHoldsPending_ = false;
    debug::LogError("the store could not write \"" + key + "\" (" + db_->error() +
                    "); the next flush tries again");
  }
}

void KeyValueStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  pending_[key] = std::nullopt;
  if (saving() && transactionHoldsPending_ && !Write(key, std::nullopt)) {
    transactionHoldsPending_ = false;
    debug::LogError("the store could not delete \"" + key + "\" (" + db_->error() +
                    "); the next flush tries again");
  }
}

bool KeyValueStore::Write(const std::string& key, const std::optional<std::string>& value) {
  if (!db_->inTransaction() && !db_->Begin()) return false;
  return value ? db_->Put(key, *value) : db_->Remove(key);
}

bool KeyValueStore::WritePending() {
  // Start over from a clean transaction holding every change since the last commit.
  db_->Rollback();
  for (const auto& [key, value] : pending_) {
    if (!Write(key, value)) {
      db_->Rollback();
      return false;
    }
  }
  transactionHoldsPending_ = true;
  return true;
}

bool KeyValueStore::Flush() {
  if (!saving() && !ReopenForWriting()) {
    debug::LogError("the store " + filePath_ + " cannot be written; " +
                    std::to_string(pending_.size()) + " changed values are kept in memory only");
    return false;
  }
  if (pending_.empty()) return true;
  // Damage found by a write or the commit is handled like damage found at the open, once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (CommitPending()) return true;
    if (!RecoverIfCorrupt()) break;
  }
  return false;
}

bool KeyValueStore::CommitPending() {
  if (!transactionHoldsPending_ && !WritePending()) {
    debug::LogError("the store could not save its values (" + db_->error() +
                    "); the next flush tries again");
    return false;
  }
  if (!db_->Commit()) {
    debug::LogError("the store could not commit (" + db_->error() +
                    "); the next flush tries again");
    db_->Rollback();
    transactionHoldsPending_ = false;
    return false;
  }
  pending_.clear();
  saved_files::Persist();
  return true;
}
