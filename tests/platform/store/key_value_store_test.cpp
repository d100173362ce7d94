/*
 * Drives KeyValueStore on a real SQLite file: values are set, committed by Flush, and read back
 * after a reopen, a killed process, file damage, a foreign lock or a full disk. The fixture points
 * the store at a scratch folder and collects logged errors, which a test clears before the step
 * whose errors it counts. RawDatabase plays another program on the same file, child processes play
 * runs that die, and file size limits play a full disk. The store is one shared instance, so Close
 * has to come before a fork or before a test rewrites the file.
 */
#include "platform/store/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/store/paths.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/saved_paths.h"
#include "support/scratch_folder.h"
#include "support/store_file.h"
#include "support/waiting_child.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary that closes at the end of the statement,
// so the bytes are in the file before the caller goes on to open the store.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Gives a test a closed store whose next instance() call opens in an empty scratch folder, plus
// the error lines logged since the last clear. Quiet logging and the sink are global, so TearDown
// undoes both.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  SavedPaths savedPaths;
  void SetUp() override {
    KeyValueStore::Close();
    Paths::dataDir(folder.path().string());
    debug::SetLogQuiet(true);
    debug::SetLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::kError) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    KeyValueStore::Close();
    // The sink captures this fixture and must be dropped before it is destroyed, but after Close,
    // so that an error logged while closing still reaches a live object.
    debug::SetLogSink(nullptr);
    debug::SetLogQuiet(false);
  }
  KeyValueStore& Reopen() {
    KeyValueStore::Close();
    return KeyValueStore::instance();
  }
  std::string storeFile() const { return folder / KeyValueStore::kFileName; }

  ScratchFolder folder;
  std::vector<std::string> errors;
};

TEST_F(KeyValueStoreTest, FlushedValuesSurviveReopening) {
  // Keys and values that break careless storage: quotes would end an SQL literal, an empty value
  // must stay distinct from a missing key, and the four bytes a, 0, b, 0xff need their explicit
  // length because a plain C string would stop after the a.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Data", R"({"levelMax":3,"coin":120})"},
      {"'); DROP TABLE prefs; --", "value with 'quotes' and \"double quotes\""},
      {"empty", ""},
      {"bytes", std::string("a\0b\xff", 4)},
      {"large", std::string(100000, 'x')},
      {"doomed", "deleted before the flush"},
  };
  KeyValueStore& store = KeyValueStore::instance();
  ASSERT_TRUE(store.persistent());
  for (const auto& [key, value] : values) store.SetString(key, value);
  store.DeleteKey("doomed");
  ASSERT_TRUE(store.Flush());

  KeyValueStore& reopened = Reopen();
  for (const auto& [key, value] : values) {
    if (key == "doomed") continue;
    EXPECT_TRUE(reopened.HasKey(key)) << key;
    EXPECT_EQ(reopened.GetString(key), value) << key;
  }
  EXPECT_FALSE(reopened.HasKey("doomed"));
  EXPECT_EQ(reopened.GetString("doomed", "fallback"), "fallback");
  EXPECT_TRUE(errors.empty());
}

// The game never closes the store while it runs: a value is safe once Flush returns, and only
// then. A second connection sees what a process starting after a crash would see.
TEST_F(KeyValueStoreTest, AValueIsInTheFileWhenFlushReturnsAndNotBefore) {
  KeyValueStore& store = KeyValueStore::instance();
  store.SetString("coins", "10");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store_file::CommittedValue(storeFile(), "coins"), "10");
  store.SetString("coins", "20");
  store.SetString("new", "value");
  EXPECT_EQ(store_file::CommittedValue(storeFile(), "coins"), "10") << "not flushed yet";
  EXPECT_EQ(store_file::CommittedValue(storeFile(), "new"), std::nullopt) << "not flushed yet";
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store_file::CommittedValue(storeFile(), "coins"), "20");
  EXPECT_EQ(store_file::CommittedValue(storeFile(), "new"), "value");
}

// A commit is on disk when Flush returns (synchronous FULL) and a crash mid-commit cannot tear
// the file (write-ahead log).
TEST_F(KeyValueStoreTest, RunsWithAWriteAheadLogSyncedOnEveryCommit) {
  KeyValueStore& store = KeyValueStore::instance();
  ASSERT_TRUE(store.persistent());
  const KeyValueStore::Durability settings = store.durability();
  EXPECT_EQ(settings.journalMode, "wal");
  EXPECT_EQ(settings.synchronous, 2) << "0 is OFF, 1 NORMAL, 2 FULL, 3 EXTRA";
  // The log mode is kept in the database file, so a second connection sees it, whereas synchronous
  // belongs to a connection and is lost when that closes.
  EXPECT_EQ(store_file::JournalMode(storeFile()), "wal");
  EXPECT_EQ(Reopen().durability().synchronous, 2) << "every connection sets it again";
}

TEST_F(KeyValueStoreTest, ReopensWhenTheDataFolderChanges) {
  KeyValueStore::instance().SetString("where", "first");
  ASSERT_TRUE(KeyValueStore::instance().Flush());
  ScratchFolder other;
  Paths::dataDir(other.path().string());
  // No Close here: instance() itself has to notice the new folder, open the store there and, when
  // the path goes back, find the first file again with its flushed value.
  EXPECT_FALSE(KeyValueStore::instance().HasKey("where"));
  EXPECT_EQ(KeyValueStore::instance().filePath(), other / KeyValueStore::kFileName);
  Paths::dataDir(folder.path().string());
  EXPECT_EQ(KeyValueStore::instance().GetString("where"), "first");
}

TEST_F(KeyValueStoreTest, UnflushedValuesDoNotSurviveAKilledProcess) {
  KeyValueStore::instance().SetString("kept", "yes");
  // No Flush comes first, so Close has to save the value. It also has to precede the fork, because
  // an SQLite connection must not be carried into a child process.
  KeyValueStore::Close();
  WaitingChild child([] {
    debug::SetLogSink(nullptr);
    KeyValueStore& store = KeyValueStore::instance();
    store.SetString("value", "flushed");
    store.Flush();
    store.SetString("value", "not flushed");
    store.SetString("added", "not flushed");
    store.DeleteKey("kept");
    return '1';
  });
  ASSERT_EQ(child.ready(), '1');
  child.Kill();

  KeyValueStore& store = KeyValueStore::instance();
  EXPECT_EQ(store.GetString("value"), "flushed");
  EXPECT_FALSE(store.HasKey("added"));
  EXPECT_EQ(store.GetString("kept"), "yes");
}

// The writer raises a counter, stores it with a 4 KB companion value that names the counter, and
// flushes; after every successful flush it reports the counter through `reportFd`.
[[noreturn]] void WriteCountersForever(int reportFd) {
  KeyValueStore& store = KeyValueStore::instance();
  int64_t counter = std::stoll(store.GetString("counter", "0"));
  for (;;) {
    ++counter;
    store.SetString("counter", std::to_string(counter));
    // The letter follows from the counter, so a reader can work it out again: counter 27 gives 27
    // % 26 = 1, a run of b.
    store.SetString("companion", std::string(4096, static_cast<char>('a' + counter % 26)));
    // Eight bytes go into the pipe in one piece, so a kill cannot leave half a report.
    if (store.Flush()) (void)!write(reportFd, &counter, sizeof counter);
  }
}

// Drains the pipe and returns the last report, or -1 when none was left. It stops at end of file,
// so it needs the writer dead and the parent's own write end closed.
int64_t LastReported(int fd) {
  int64_t value = -1;
  int64_t last = -1;
  while (read(fd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

// Reads reports until `count` have come and returns the last; -1 when the writer ended first.
int64_t AwaitReports(int fd, int count) {
  int64_t value = -1;
  for (int i = 0; i < count; ++i) {
    if (read(fd, &value, sizeof value) != sizeof value) return -1;
  }
  return value;
}

// A process killed at any moment leaves the store openable, holding the last value whose flush
// it reported, or the next one when it died between committing that one and reporting it. The
// companion value always belongs to the same commit as the counter. Each writer is killed after a
// random number of reported flushes (and a random moment more), so a slow disk slows the test but
// never starves it.
TEST_F(KeyValueStoreTest, KilledWritersLeaveTheLastFlushedValue) {
  constexpr int kRuns = 200;
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> flushesBeforeKill(1, 6);
  std::uniform_int_distribution<int> jitterAfterReport(0, 3000);
  for (int run = 0; run < kRuns; ++run) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = Fork([&] {
      close(report[0]);
      WriteCountersForever(report[1]);
    });
    // If the parent kept this end open, read would wait for ever once the writer had died.
    close(report[1]);
    const int flushes = flushesBeforeKill(random);
    const int64_t awaited = AwaitReports(report[0], flushes);
    std::this_thread::sleep_for(std::chrono::microseconds(jitterAfterReport(random)));
    Kill(child);
    ASSERT_GE(awaited, 0) << "run " << run << ": the writer ended before " << flushes << " flushes";
    // AwaitReports has already taken its reports out of the pipe. With awaited 3 and an empty pipe
    // LastReported gives -1 and 3 stands; with 4 and 5 still in it, 5 wins.
    const int64_t lastFlushed = std::max(LastReported(report[0]), awaited);
    close(report[0]);

    KeyValueStore& store = KeyValueStore::instance();
    ASSERT_TRUE(store.persistent()) << "run " << run;
    const int64_t counter = std::stoll(store.GetString("counter", "0"));
    ASSERT_TRUE(counter == lastFlushed || counter == lastFlushed + 1)
        << "run " << run << ": stored " << counter << ", last flushed " << lastFlushed;
    ASSERT_EQ(store.GetString("companion"),
              std::string(4096, static_cast<char>('a' + counter % 26)));
    KeyValueStore::Close();
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
  }
}

TEST_F(KeyValueStoreTest, CorruptFilesAreMovedAsideAndAFreshStoreStarts) {
  const std::string garbage(8192, '\x5a');
  // The second round ruins a store that works, so the new file must go aside as number 2 and leave
  // number 1 in place.
  for (int n = 1; n <= 2; ++n) {
    KeyValueStore::Close();
    WriteFile(storeFile(), garbage);
    errors.clear();
    KeyValueStore& store = KeyValueStore::instance();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("corrupt"), std::string::npos) << errors[0];
    const std::string aside = storeFile() + ".corrupt-" + std::to_string(n);
    EXPECT_EQ(ReadFile(aside), garbage);
    ASSERT_TRUE(store.persistent());
    store.SetString("after", "fresh");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reopen().GetString("after"), "fresh");
  }
  EXPECT_TRUE(fs::exists(storeFile() + ".corrupt-1"));
}

TEST_F(KeyValueStoreTest, AStoreThatCannotOpenKeepsValuesInMemory) {
  const std::string blocker = folder / "not-a-folder";
  WriteFile(blocker, "a file where the data folder should be");
  Paths::dataDir(blocker + "/data");
  errors.clear();
  KeyValueStore& store = KeyValueStore::instance();
  EXPECT_FALSE(store.persistent());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot open the store"), std::string::npos) << errors[0];

  store.SetString("coins", "12");
  EXPECT_EQ(store.GetString("coins"), "12");
  errors.clear();
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(store.GetString("coins"), "12");
}

TEST_F(KeyValueStoreTest, AFailedFlushKeepsTheValuesAndTheNextFlushSavesThem) {
  KeyValueStore& store = KeyValueStore::instance();
  store.SetString("small", "1");
  ASSERT_TRUE(store.Flush());
  const std::string big(256 * 1024, 'b');
  {
    // The log may not grow past its present size, so a commit of 256 KiB cannot fit. The limit
    // lasts for this block, and the Flush after it has to succeed with no value set again.
    FileSizeLimit limit(fs::file_size(storeFile() + "-wal"));
    store.SetString("big", big);
    store.SetString("small", "2");
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(store.GetString("big"), big);
    EXPECT_FALSE(store.Flush()) << "still no room";
  }
  EXPECT_TRUE(store.Flush());
  KeyValueStore& reopened = Reopen();
  EXPECT_EQ(reopened.GetString("big"), big);
  EXPECT_EQ(reopened.GetString("small"), "2");
}
}  // namespace

namespace {
// A raw connection to the store's file, for making damage and holding locks as another program.
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  int Run(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
};

// Replaces the first `from` inside page `page` (counted from 1) of the file with `to`.
void Patch(const std::string& path, int page, const std::string& from, const std::string& to) {
  std::string bytes = ReadFile(path);
  const size_t pageSize = 4096;
  // Page 2 covers bytes 4096 to 8191, so the search starts at 4096 and the check below rejects a
  // match that starts in a later page.
  const size_t at = bytes.find(from, pageSize * static_cast<size_t>(page - 1));
  ASSERT_NE(at, std::string::npos);
  ASSERT_LT(at, pageSize * static_cast<size_t>(page));
  // As many bytes are taken out as are put in, so the file keeps its size and page boundaries
  // whatever the length of `from`.
  bytes.replace(at, to.size(), to);
  WriteFile(path, bytes);
}

// One way to damage a closed store file. The name also ends the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct DamageCase {
  const char* name;
  std::function<void(const std::string& file)> damage;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would show the raw bytes of the case.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

const DamageCase kDamage[] = {
    // Page 2 is the values table, page 3 its key index: the row's key no longer matches the index,
    // which the quick check does not see.
    {"KeyOfTheRowFlipped", [](const std::string& file) { Patch(file, 2, "Data", "Dbta"); }},
    {"TableOfOtherColumns",
     [](const std::string& file) {
       // Puts a valid SQLite file in place of the store, with a table of the expected name but
       // other columns. The connection closes when the lambda returns, before the test reads the
       // file.
       std::filesystem::remove(file);
       RawDatabase raw(file);
       ASSERT_EQ(raw.Run("CREATE TABLE prefs (key TEXT, value INTEGER, extra TEXT)"), SQLITE_OK);
       ASSERT_EQ(raw.Run("INSERT INTO prefs VALUES ('Data', 5, 'x')"), SQLITE_OK);
     }},
};

class StoreDamageTest : public KeyValueStoreTest,
                        public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StoreDamageTest, IsKeptAsideAndAFreshStoreSavesFromThenOn) {
  KeyValueStore::instance().SetString("Data", "{\"coin\":7}");
  ASSERT_TRUE(KeyValueStore::instance().Flush());
  // Closing the last connection folds the write-ahead log into the file, so the row is there for
  // the damage to find.
  KeyValueStore::Close();
  GetParam().damage(storeFile());
  const std::string damaged = ReadFile(storeFile());
  errors.clear();
  KeyValueStore& store = KeyValueStore::instance();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("corrupt"), std::string::npos) << errors[0];
  EXPECT_TRUE(ReadFile(storeFile() + ".corrupt-1") == damaged) << "kept aside as it was found";
  EXPECT_FALSE(store.HasKey("Data"));
  EXPECT_FALSE(store.HasKey("Dbta"));
  store.SetString("Data", "{\"coin\":8}");
  ASSERT_TRUE(store.Flush());
  KeyValueStore& reopened = Reopen();
  EXPECT_EQ(reopened.GetString("Data"), "{\"coin\":8}");
  EXPECT_FALSE(fs::exists(storeFile() + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreDamageTest, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// One byte of the file's header set to a value SQLite refuses in a way that is not "corrupt":
// the file can no longer be read and written.
struct HeaderDamage {
  const char* name;
  size_t offset;
  char value;
};
void PrintTo(const HeaderDamage& c, std::ostream* os) {
  *os << c.name;
}

// Offset 47 is the low byte of a big-endian four-byte number that starts at 44, so writing 9 there
// makes the schema format 9, past the 4 that SQLite knows.
const HeaderDamage kHeaderDamage[] = {
    {"WriteVersionFromTheFuture", 18, 3},
    {"SchemaFormatFromTheFuture", 47, 9},
};

class StoreHeaderDamageTest : public KeyValueStoreTest,
                              public ::testing::WithParamInterface<HeaderDamage> {};

TEST_P(StoreHeaderDamageTest, IsKeptAsideAndAFreshStoreHoldsWhatStillReads) {
  KeyValueStore::instance().SetString("Data", "{\"coin\":7}");
  ASSERT_TRUE(KeyValueStore::instance().Flush());
  KeyValueStore::Close();
  std::string bytes = ReadFile(storeFile());
  bytes[GetParam().offset] = GetParam().value;
  WriteFile(storeFile(), bytes);
  errors.clear();
  KeyValueStore& store = KeyValueStore::instance();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("kept it as"), std::string::npos) << errors.back();
  EXPECT_TRUE(ReadFile(storeFile() + ".corrupt-1") == bytes) << "kept aside as it was found";
  EXPECT_TRUE(store.saving());
  // Either outcome is right, a lost value or the whole one; a third text would mean damaged bytes
  // were taken as data. The result is kept to check that the fresh store saved the same.
  const std::string stillRead = store.GetString("Data");
  EXPECT_TRUE(stillRead.empty() || stillRead == "{\"coin\":7}") << stillRead;
  store.SetString("other", "saved");
  ASSERT_TRUE(store.Flush());
  KeyValueStore& reopened = Reopen();
  EXPECT_TRUE(reopened.saving());
  EXPECT_EQ(reopened.GetString("other"), "saved");
  EXPECT_EQ(reopened.GetString("Data"), stillRead) << "what still read went into the fresh store";
  EXPECT_FALSE(fs::exists(storeFile() + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(Fields, StoreHeaderDamageTest, ::testing::ValuesIn(kHeaderDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, DamageFoundBySavingIsKeptAsideAndEveryValueGoesIntoAFreshStore) {
  KeyValueStore& store = KeyValueStore::instance();
  store.SetString("Data", "{\"coin\":7}");
  store.SetString("other", "kept");
  ASSERT_TRUE(store.Flush());
  {
    // Under the open store, another program points the key index at the table's own page: the
    // next save finds the damage, the open did not.
    RawDatabase raw(storeFile());
    ASSERT_EQ(raw.Run("PRAGMA writable_schema=ON"), SQLITE_OK);
    ASSERT_EQ(
        raw.Run("UPDATE sqlite_master SET rootpage = 2 WHERE name = 'sqlite_autoindex_prefs_1'"),
        SQLITE_OK);
    // A changed schema version makes the open store drop its cached schema and load the altered
    // one at its next statement; otherwise it would go on using the old index page.
    ASSERT_EQ(raw.Run("PRAGMA schema_version = 100"), SQLITE_OK);
  }
  errors.clear();
  store.SetString("Data", "{\"coin\":8}");
  // By the time Flush returns true, the damaged file has been moved aside and both values are in a
  // fresh store, including `other`, which was not set again after the damage.
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(fs::exists(storeFile() + ".corrupt-1"));
  bool named = false;
  for (const auto& e : errors) named = named || e.find("corrupt") != std::string::npos;
  EXPECT_TRUE(named);
  KeyValueStore& reopened = Reopen();
  EXPECT_EQ(reopened.GetString("Data"), "{\"coin\":8}");
  EXPECT_EQ(reopened.GetString("other"), "kept");
}

TEST_F(KeyValueStoreTest, AStoreHeldByAnotherInstanceIsReadAndSavedOnceItIsFree) {
  KeyValueStore::instance().SetString("Data", "{\"coin\":7}");
  ASSERT_TRUE(KeyValueStore::instance().Flush());
  KeyValueStore::Close();
  auto holder = std::make_unique<RawDatabase>(storeFile());
  // Exclusive locking mode plus an open transaction keeps the file locked until the holder is
  // destroyed. The Close above left no log behind, so the record can still be read from the file
  // itself, unlike after a killed run.
  ASSERT_EQ(holder->Run("PRAGMA locking_mode=EXCLUSIVE"), SQLITE_OK);
  ASSERT_EQ(holder->Run("BEGIN EXCLUSIVE"), SQLITE_OK);
  errors.clear();
  KeyValueStore& store = KeyValueStore::instance();
  EXPECT_EQ(store.GetString("Data"), "{\"coin\":7}");
  EXPECT_FALSE(store.saving());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("saving is off"), std::string::npos) << errors[0];
  store.SetString("Data", "{\"coin\":8}");
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.GetString("Data"), "{\"coin\":8}");
  holder.reset();
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(store.saving());
  EXPECT_EQ(Reopen().GetString("Data"), "{\"coin\":8}");
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
  }
}

// Another program holding the write lock while a value is set: the value waits in memory and the
// first flush once the lock is free writes it.
TEST_F(KeyValueStoreTest, AValueSetWhileAnotherProgramWritesIsSavedByTheNextFlush) {
  KeyValueStore& store = KeyValueStore::instance();
  store.SetString("Data", "{\"coin\":7}");
  ASSERT_TRUE(store.Flush());
  {
    RawDatabase writer(storeFile());
    ASSERT_EQ(writer.Run("BEGIN IMMEDIATE"), SQLITE_OK);
    errors.clear();
    // The errors are checked before any Flush, which shows that SetString itself tries to write.
    store.SetString("Data", "{\"coin\":8}");
    EXPECT_FALSE(errors.empty()) << "the write found the file locked";
    ASSERT_EQ(writer.Run("ROLLBACK"), SQLITE_OK);
  }
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store_file::CommittedValue(storeFile(), "Data"), "{\"coin\":8}");
}

// A run killed after its saves leaves them in the write-ahead log, not yet in the file itself.
void SaveThenGetKilled(const std::vector<std::string>& records) {
  // An SQLite connection must not cross a fork, so the parent closes its own first. The child
  // leaves its store open, because a clean close would empty the log that callers rely on.
  KeyValueStore::Close();
  WaitingChild child([&] {
    debug::SetLogSink(nullptr);
    for (const std::string& record : records) {
      KeyValueStore::instance().SetString("Data", record);
      KeyValueStore::instance().Flush();
    }
    return '1';
  });
  ASSERT_EQ(child.ready(), '1');
}

TEST_F(KeyValueStoreTest, SavesInTheLogOfAKilledRunAreReadOnAFullDisk) {
  SaveThenGetKilled({"{\"coin\":7}", "{\"coin\":8}"});
  ASSERT_GT(fs::file_size(storeFile() + "-wal"), 0u);
  {
    // With a limit of 0 bytes no file can grow, which stands in for a full disk. Folding the log
    // into the file is ruled out too, so the record has to be read through the log.
    FileSizeLimit full(0);
    KeyValueStore& store = KeyValueStore::instance();
    EXPECT_EQ(store.GetString("Data"), "{\"coin\":8}") << "read through the log";
    EXPECT_FALSE(store.saving());
    store.SetString("other", "x");
    EXPECT_FALSE(store.Flush());
  }
  EXPECT_TRUE(KeyValueStore::instance().Flush());
  KeyValueStore& reopened = Reopen();
  EXPECT_EQ(reopened.GetString("Data"), "{\"coin\":8}");
  EXPECT_EQ(reopened.GetString("other"), "x");
}

TEST_F(KeyValueStoreTest, AStoreWhoseLogCannotBeReadIsNeverWrittenInThatRun) {
  SaveThenGetKilled({"{\"coin\":8}"});
  // Another program holds the file, so neither it nor its log can be read.
  auto holder = std::make_unique<RawDatabase>(storeFile());
  ASSERT_EQ(holder->Run("PRAGMA locking_mode=EXCLUSIVE"), SQLITE_OK);
  ASSERT_EQ(holder->Run("BEGIN EXCLUSIVE"), SQLITE_OK);
  errors.clear();
  KeyValueStore& store = KeyValueStore::instance();
  // The saved record sits in a log that cannot be read, so to this run the store looks empty
  // although it is not.
  EXPECT_FALSE(store.HasKey("Data"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nothing is saved in this run"), std::string::npos) << errors[0];
  store.SetString("Data", "{\"coin\":0}");  // what a fresh start would save
  EXPECT_FALSE(store.Flush());
  holder.reset();
  // Having missed the stored record, this run would replace coin 8 with its own coin 0 if it wrote
  // now. The Reopen below starts anew and finds coin 8 untouched.
  EXPECT_FALSE(store.Flush()) << "not even once the file is free";
  EXPECT_EQ(Reopen().GetString("Data"), "{\"coin\":8}");
}

TEST_F(KeyValueStoreTest, AStoreOnAFullDiskIsRead) {
  KeyValueStore::instance().SetString("Data", "{\"coin\":7}");
  ASSERT_TRUE(KeyValueStore::instance().Flush());
  // Closing moves the record into the main file, so unlike the test with a killed run this one
  // reads without a log.
  KeyValueStore::Close();
  {
    FileSizeLimit full(0);
    KeyValueStore& store = KeyValueStore::instance();
    EXPECT_EQ(store.GetString("Data"), "{\"coin\":7}");
    store.SetString("Data", "{\"coin\":8}");
    EXPECT_FALSE(store.Flush());
  }
  EXPECT_TRUE(KeyValueStore::instance().Flush());
  EXPECT_EQ(Reopen().GetString("Data"), "{\"coin\":8}");
}
}  // namespace
