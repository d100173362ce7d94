// An unreadable save record is set aside and a fresh one saved. A game killed at any step of that
// must leave the record's text on disk: under the record's key still, or set aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_data/game_manager.h"
#include "game_data/save_record_json.h"
#include "platform/store/key_value_store.h"
#include "support/child_process.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"

namespace {
// A player's record well into the game, cut off in the middle: it cannot be read.
const std::string kUnreadable =
    "{\"coin\":4200,\"levelMax\":37,\"stageDatas\":[{\"bestScore\":9000,\"star\":3},";
const std::string kAside = GameManager::kUnreadableSaveKey + std::string(".1");

class UnreadableRecordKillTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    KeyValueStore::Close();
    GameManager::Reset();
    freshRecord = WriteSaveRecord(DataSaveModule::Fresh(GameManager::numLevel));
  }
  void TearDown() override {
    KeyValueStore::Close();
    GameManager::Reset();
    EngineTest::TearDown();
  }

  // A store holding only the unreadable record, committed and closed, as an earlier run left it.
  void StoreTheUnreadableRecord() {
    KeyValueStore::Close();
    const std::string file = KeyValueStore::instance().filePath();
    KeyValueStore::Close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
    KeyValueStore::instance().SetString(GameManager::kSaveKey, kUnreadable);
    ASSERT_TRUE(KeyValueStore::instance().Flush());
    KeyValueStore::Close();
  }

  // Starts a run in a child process that `arm` sets up to die part way through loading the record;
  // the child's wait status.
  template <class Arm>
  int LoadInAChildThatDies(Arm arm) {
    return AwaitChild(Fork([&] {
      KeyValueStore::instance();  // the store is open (and its shared memory made) before the kill
                                  // is armed
      arm();
      GameManager::LoadSavedData();
    }));
  }

  // What the next run finds after the child: the text kept under one of the two keys, and
  // nothing but the fresh record in its place. True once the fresh record is saved.
  bool ExpectTheTextSurvived(const std::string& when) {
    KeyValueStore& store = KeyValueStore::instance();
    EXPECT_TRUE(store.persistent()) << when;
    const std::string data = store.GetString(GameManager::kSaveKey);
    const std::string aside = store.GetString(kAside);
    KeyValueStore::Close();
    EXPECT_TRUE(data == kUnreadable || aside == kUnreadable)
        << when << ": the record's text is gone (under the key: \"" << data.substr(0, 40)
        << "\", aside: \"" << aside.substr(0, 40) << "\")";
    if (data != kUnreadable) {
      EXPECT_EQ(data, freshRecord) << when;
    }
    return data == freshRecord;
  }

  std::string freshRecord;
};

TEST_F(UnreadableRecordKillTest, KilledBetweenSettingTheRecordAsideAndTheFreshSave) {
  StoreTheUnreadableRecord();
  const int status = LoadInAChildThatDies([] {
    // The line saying where the text was kept comes once it is set aside, before the fresh save.
    debug::SetLogSink([](LogLevel, std::string_view line) {
      if (line.find("unreadable") != std::string_view::npos) _exit(3);
    });
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3)
      << "the child never logged the unreadable record";
  ExpectTheTextSurvived("killed after setting aside");
}

// Every write of the save is a step: the child dies as it begins each write to the store's log
// (its 32-byte header, then each frame's 24-byte header and its page), or the write is cut short
// as on a full disk and the save fails, until a child gets the whole save through.
TEST_F(UnreadableRecordKillTest, KilledAtEveryWriteOfTheSaveTheTextSurvives) {
  constexpr rlim_t kHeader = 32, kFrameHeader = 24, kPage = 4096;
  std::vector<rlim_t> writeStarts = {0};
  for (rlim_t frame = 0; frame < 12; ++frame) {
    writeStarts.push_back(kHeader + frame * (kFrameHeader + kPage));
    writeStarts.push_back(kHeader + frame * (kFrameHeader + kPage) + kFrameHeader);
  }
  int kills = 0;
  bool saved = false;
  for (const rlim_t start : writeStarts) {
    for (const rlim_t limit : {start, start + 1}) {
      StoreTheUnreadableRecord();
      const int status = LoadInAChildThatDies([limit] { DieOnWritingPast(limit); });
      kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
      saved = ExpectTheTextSurvived("log limited to " + std::to_string(limit) + " bytes");
      if (saved || HasFailure()) break;
    }
    if (saved || HasFailure()) break;
  }
  EXPECT_TRUE(saved) << "no child got the save through";
  EXPECT_GE(kills, 2) << "the children were not killed in the middle of the save";
  // The last child's run is the whole path: the fresh record saved, the text aside.
  EXPECT_EQ(KeyValueStore::instance().GetString(kAside), kUnreadable);
}
}  // namespace
