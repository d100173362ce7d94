#include "game_data/record_change.h"

#include <filesystem>
#include <string>

#include "game_data/game_manager.h"
#include "game_data/save_record_json.h"
#include "platform/store/key_value_store.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/store_file.h"

namespace {
class RecordChangeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    KeyValueStore::Close();
    GameManager::Reset();
    GameManager::LoadSavedData();
  }
  void TearDown() override {
    KeyValueStore::Close();
    GameManager::Reset();
    EngineTest::TearDown();
  }
  // The record committed to the store's file, read through a connection of its own.
  DataSaveModule OnDisk() {
    const auto text =
        store_file::CommittedValue(KeyValueStore::instance().filePath(), GameManager::kSaveKey);
    EXPECT_TRUE(text) << "no record on disk";
    const auto read = ReadSaveRecord(text.value_or(""));
    return read.record ? *read.record : DataSaveModule{};
  }
};

void BuyThreeBombs(DataSaveModule& record) {
  record.coin -= 200;
  record.numItemBomb += 3;
}

// A purchase the disk refused never happens, also not later: the store's next flush (for the
// next save, or any other value) writes the record as it was, and the next change starts from it.
TEST_F(RecordChangeTest, ARefusedChangeFollowedByAFlushLeavesTheRecordAsItWas) {
  ASSERT_TRUE(SaveRecordChange("payout", [](DataSaveModule& record) { record.coin = 300; }));
  const DataSaveModule before = *GameManager::dataSave;
  ASSERT_EQ(OnDisk(), before);
  {
    const std::string log = KeyValueStore::instance().filePath() + "-wal";
    FileSizeLimit full(std::filesystem::file_size(log));
    logLines.clear();
    EXPECT_FALSE(SaveRecordChange("booster purchase", BuyThreeBombs));
    EXPECT_TRUE(Logged("booster purchase not saved"));
  }
  EXPECT_EQ(*GameManager::dataSave, before);
  KeyValueStore::instance().SetString("music", "off");
  ASSERT_TRUE(KeyValueStore::instance().Flush());
  EXPECT_EQ(OnDisk(), before) << "the refused purchase reached the disk with a later flush";

  ASSERT_TRUE(SaveRecordChange("payout", [](DataSaveModule& record) { record.coin += 5; }));
  DataSaveModule expected = before;
  expected.coin += 5;
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(RecordChangeTest, NoRecordNoChange) {
  GameManager::dataSave.reset();
  bool changed = false;
  EXPECT_FALSE(SaveRecordChange("payout", [&](DataSaveModule&) { changed = true; }));
  EXPECT_FALSE(changed);
  EXPECT_TRUE(Logged("payout: no save record"));
}
}  // namespace
