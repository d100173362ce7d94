/*
 * Exercises how the save record is loaded, mended, written and read back through the key-value
 * store, together with the static state GameManager keeps around it. A typical test plants a text
 * with StoreAsEarlierRun, calls LoadSavedData, then compares GameManager::dataSave with an
 * expected record and the stored text with the output of WriteSaveRecord. The store and
 * GameManager are shared by the whole process, so the fixture drops both around its tests, and
 * NewRun drops both in the middle of one. BadFieldTest sends a table of records with broken fields
 * down the same path.
 */
#include "game_data/game_manager.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "game_data/save_record_json.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"
#include "support/engine_fixture.h"
#include "support/store_file.h"

namespace {
// The comma goes in front of each entry but the first, so Stages(2) holds two objects with one
// comma between them and Stages(0) is "[]".
std::string Stages(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i)
    text += std::string(i ? "," : "") + "{\"bestScore\":0,\"star\":0}";
  return text + "]";
}

// The part of a fresh record behind its stage list. It starts with a comma and ends with the
// closing brace, so a test can put a stage list of its own in front. Comparisons are on the exact
// text, so a change to the writer's key order, spacing or defaults has to be made here too.
const std::string kFreshTail =
    ",\"levelMax\":1,\"lastLevel\":1,\"endlessBestScore\":0,\"numItemElectric\":2,"
    "\"numItemBomb\":2,\"numItemColor\":2,\"coin\":0,\"bestScoreEndlessMode\":0,"
    "\"listPakagesInstalled\":[],\"freeVideoTimer\":0,\"exitAppTime\":0,\"lastTimeShowVideo\":0}";
// Has to stay below kFreshTail: globals of one file are initialised in the order of their
// definitions, and this one reads the other.
const std::string kFreshText = "{\"stageDatas\":" + Stages(100) + kFreshTail;

class GameManagerTest : public EngineTest {
 protected:
  // Leaves the store closed. The next use of instance() opens it, which lets
  // FailedWriteIsLoggedKeptAndRetried change the data folder first.
  void SetUp() override {
    EngineTest::SetUp();
    KeyValueStore::Close();
    GameManager::Reset();
  }
  // Takes the layers down in the reverse order of SetUp, so the store closes while the base
  // fixture is still up.
  void TearDown() override {
    KeyValueStore::Close();
    GameManager::Reset();
    EngineTest::TearDown();
  }

  // Stores `text` under "Data" as an earlier run would have, then starts a new run.
  void StoreAsEarlierRun(const std::string& text) {
    KeyValueStore::instance().SetString(GameManager::kSaveKey, text);
    // ASSERT_TRUE leaves only this helper, not the test that called it; after a failed flush
    // NewRun is skipped and the test carries on.
    ASSERT_TRUE(KeyValueStore::instance().Flush());
    NewRun();
  }
  // Closing the store writes out what is pending, and Reset drops the record in memory, so a value
  // read after this has come from the store's file.
  void NewRun() {
    KeyValueStore::Close();
    GameManager::Reset();
  }
  // Reads through the game's own store, so it also sees a value that never reached the disk. Use
  // OnDisk where the commit itself is in question.
  std::string Stored(const char* key = GameManager::kSaveKey) {
    return KeyValueStore::instance().GetString(key);
  }
  // What the store's file holds under "Data" right now, read through a second connection while
  // the game's own stays open (closing it would flush for us).
  std::string OnDisk() {
    // The fallback text turns a missing value into a readable mismatch instead of a read from an
    // empty optional.
    return store_file::CommittedValue(KeyValueStore::instance().filePath(), GameManager::kSaveKey)
        .value_or("(nothing on disk)");
  }
};

TEST_F(GameManagerTest, StartsWithTheValuesOfProgramStart) {
  EXPECT_FALSE(GameManager::dataSave);
  EXPECT_EQ(GameManager::numLevel, 100);
  EXPECT_EQ(GameManager::curretnLevel, 1);
  EXPECT_TRUE(GameManager::isMusicOn && GameManager::isSoundOn && GameManager::isShowWatchVideo);
  EXPECT_TRUE(GameManager::dataDic.empty());
  EXPECT_EQ(GameManager::showWatchVideoTimer, 0);
  EXPECT_EQ(GameManager::gameplayCount, 0);
  EXPECT_EQ(GameManager::maxTimeShowVideo, 7200);
  EXPECT_EQ(GameManager::gameMode, GameModeType::CLASSIC);
  // Pins the number behind the enumerator, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(GameModeType::ENDLESS), 1);
}

// A load that finds nothing under the key also saves: the default record must be in the store and
// committed to the file before anything closes the store.
TEST_F(GameManagerTest, NothingStoredGivesTheFreshRecordStoredExactly) {
  GameManager::LoadSavedData();
  ASSERT_TRUE(GameManager::dataSave);
  const DataSaveModule& record = *GameManager::dataSave;
  EXPECT_EQ(record.stageDatas, std::vector<StageData>(100));
  EXPECT_EQ(record.levelMax, 1);
  EXPECT_EQ(record.lastLevel, 1);
  // Three counts of 2. The sum alone would accept 1, 2 and 3; the comparison with kFreshText pins
  // each count.
  EXPECT_EQ(record.numItemBomb + record.numItemColor + record.numItemElectric, 6);
  EXPECT_EQ(record.coin, 0);
  EXPECT_EQ(Stored(), kFreshText);
  EXPECT_EQ(OnDisk(), kFreshText) << "flushed to disk";
}

// The stored list has 40 entries and grows to 100. Entry 0 has 900 points, entries 1 to 39 have
// their own index as score, so a shifted entry would show, and entry 40 is the first one added by
// padding.
TEST_F(GameManagerTest, ShortStageListIsPaddedAndSaved) {
  std::string stages = "[{\"bestScore\":900,\"star\":3}";
  for (int i = 1; i < 40; ++i) stages += ",{\"bestScore\":" + std::to_string(i) + ",\"star\":1}";
  StoreAsEarlierRun("{\"stageDatas\":" + stages + "]" + kFreshTail);
  GameManager::LoadSavedData();
  const auto& loaded = GameManager::dataSave->stageDatas;
  ASSERT_EQ(loaded.size(), 100u);
  EXPECT_EQ(loaded[0], (StageData{900, 3}));
  EXPECT_EQ(loaded[39], (StageData{39, 1}));
  EXPECT_EQ(loaded[40], StageData{});
  EXPECT_EQ(OnDisk(), WriteSaveRecord(*GameManager::dataSave)) << "the padded record is on disk";
  NewRun();
  GameManager::LoadSavedData();
  EXPECT_EQ(GameManager::dataSave->stageDatas, loaded) << "the padded list was saved";
}

// Padding works in one direction only: 120 entries are not cut down to the 100 of numLevel.
TEST_F(GameManagerTest, LongStageListIsKept) {
  StoreAsEarlierRun("{\"stageDatas\":" + Stages(120) + kFreshTail);
  GameManager::LoadSavedData();
  EXPECT_EQ(GameManager::dataSave->stageDatas.size(), 120u);
}

// The expected record comes from the constructor, with only the two keys in the text changed, so
// the reader must leave each absent key at the value the struct itself gives it.
TEST_F(GameManagerTest, MissingKeysKeepTheirConstructedValues) {
  StoreAsEarlierRun("{\"coin\":55,\"stageDatas\":" + Stages(100) + "}");
  GameManager::LoadSavedData();
  DataSaveModule expected;
  expected.stageDatas.resize(100);
  expected.coin = 55;
  EXPECT_EQ(*GameManager::dataSave, expected);
  EXPECT_TRUE(GameManager::dataSave->listPakagesInstalled.empty());
}

// 9000000000 does not fit 32 bits and -7 is below zero, so the two time fields have to be read as
// signed 64-bit numbers. A save writes the text anew from the record, which has no place for
// unknown keys, so they vanish then and not at the load.
TEST_F(GameManagerTest, KeysInAnyOrderAndExtraKeysRead_ExtraKeysGoneAfterSave) {
  StoreAsEarlierRun(
      "{\"lastTimeShowVideo\":-7,\"future\":{\"x\":[1,2]},\"coin\":12,\"listPakagesInstalled\":"
      "[\"com.a\"],\"levelMax\":4,\"stageDatas\":" +
      Stages(100) + ",\"exitAppTime\":9000000000,\"note\":\"hi\"}");
  GameManager::LoadSavedData();
  const DataSaveModule& record = *GameManager::dataSave;
  EXPECT_EQ(record.coin, 12);
  EXPECT_EQ(record.levelMax, 4);
  EXPECT_EQ(record.exitAppTime, 9000000000);
  EXPECT_EQ(record.lastTimeShowVideo, -7);
  EXPECT_EQ(record.listPakagesInstalled, std::vector<std::string>{"com.a"});
  ASSERT_TRUE(GameManager::SaveData());
  EXPECT_EQ(Stored().find("future"), std::string::npos);
  EXPECT_EQ(Stored().find("note"), std::string::npos);
  EXPECT_EQ(Stored(), WriteSaveRecord(record));
}

// The values sit at the ends of their ranges, and one name holds a quote, a backslash and a
// non-ASCII letter, so both number formatting and string escaping must survive the round trip.
TEST_F(GameManagerTest, SaveThenLoadGivesAnEqualRecord) {
  GameManager::LoadSavedData();
  DataSaveModule& record = *GameManager::dataSave;
  record.stageDatas[5] = {12345, 2};
  record.levelMax = 6;
  record.coin = DataSaveModule::kMaxCoins;
  record.bestScoreEndlessMode = INT32_MAX;
  record.listPakagesInstalled = {"com.hexpop.game", "quote\" back\\ uni\u00e9"};
  record.exitAppTime = INT64_MIN;
  record.lastTimeShowVideo = INT64_MAX;
  // A copy and not a reference, because NewRun resets dataSave and the last comparison still needs
  // the record.
  const DataSaveModule saved = record;
  ASSERT_TRUE(GameManager::SaveData());
  EXPECT_EQ(OnDisk(), WriteSaveRecord(saved)) << "on disk when SaveData returns";
  NewRun();
  GameManager::LoadSavedData();
  EXPECT_EQ(*GameManager::dataSave, saved);
}

// Key under which the n-th unreadable text is kept, counted from 1: Aside(2) is kUnreadableSaveKey
// followed by ".2".
std::string Aside(int n) {
  return GameManager::kUnreadableSaveKey + std::string(".") + std::to_string(n);
}

TEST_F(GameManagerTest, UnreadableRecordsAreEachKeptAsideAndAFreshOneUsed) {
  // The last one is a whole record with a NUL byte and garbage after it: the stored text is
  // read whole, not up to the NUL.
  const std::string texts[] = {"not json", "[1,2]", "{\"coin\":1", "\"text\"",
                               std::string("{\"levelMax\":40}") + '\0' + "{}"};
  // Counts the texts and so gives the number each is expected under. All rounds share one store,
  // so the five texts end up under 1 to 5.
  int n = 0;
  for (const std::string& text : texts) {
    StoreAsEarlierRun(text);
    // Without this, a line logged in an earlier round could satisfy the "unreadable" check of this
    // one.
    logLines.clear();
    GameManager::LoadSavedData();
    ASSERT_TRUE(GameManager::dataSave) << text;
    EXPECT_EQ(*GameManager::dataSave, DataSaveModule::Fresh(100)) << text;
    EXPECT_TRUE(Logged("unreadable")) << text;
    EXPECT_TRUE(Logged(Aside(++n))) << text;
    NewRun();
    EXPECT_EQ(Stored(), kFreshText) << text;
  }
  // Every one is still there: a later one never overwrites an earlier one.
  for (int i = 0; i < n; ++i) EXPECT_EQ(Stored(Aside(i + 1).c_str()), texts[i]);
}

// The unreadable text reaches the disk no later than the fresh record that replaces it: both go
// in one commit, so a kill between them cannot leave only the fresh one.
TEST_F(GameManagerTest, TheUnreadableTextIsOnDiskWithTheFreshRecord) {
  StoreAsEarlierRun("{\"coin\":");
  GameManager::LoadSavedData();
  // Nothing has closed or flushed the store since the load, so both values must have been
  // committed by LoadSavedData itself.
  EXPECT_EQ(OnDisk(), kFreshText);
  EXPECT_EQ(store_file::CommittedValue(KeyValueStore::instance().filePath(), Aside(1)),
            "{\"coin\":");
}

// One broken record and its outcome. badKeys are the names the log must give, with a path for
// nested values, such as stageDatas[1].star.
struct BadFieldCase {
  const char* name;
  std::string text;
  std::vector<std::string> badKeys;
  std::function<void(DataSaveModule&)> expect;  // makes the expected record from the fresh one
};
// GoogleTest finds this overload through the argument's type and prints the name when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const BadFieldCase& c, std::ostream* os) {
  *os << c.name;
}

class BadFieldTest : public GameManagerTest, public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(BadFieldTest, KeepsEveryGoodFieldDefaultsTheBadOneAndKeepsTheTextAside) {
  const BadFieldCase& c = GetParam();
  StoreAsEarlierRun(c.text);
  GameManager::LoadSavedData();
  ASSERT_TRUE(GameManager::dataSave);
  // Fresh(100) also stands for the padding: a case whose stage list is short or unusable still
  // ends with 100 entries.
  DataSaveModule expected = DataSaveModule::Fresh(100);
  expected.coin = 120;
  expected.levelMax = 7;
  // Runs after the shared values are set, so a case can override them, as CoinsNearTheInt32Limit
  // does with coin.
  c.expect(expected);
  EXPECT_EQ(*GameManager::dataSave, expected);
  for (const std::string& key : c.badKeys)
    EXPECT_TRUE(Logged("\"" + key + "\" is missing, of the wrong type or out of range")) << key;
  NewRun();
  EXPECT_EQ(Stored(Aside(1).c_str()), c.text);
  EXPECT_EQ(Stored(), WriteSaveRecord(expected)) << "saved mended";
}

// Records of a player at level 7 with 120 coins, one field broken in each.
std::string Record(const std::string& stages, const std::string& extra,
                   const std::string& coin = "120") {
  // `extra` must start with a comma unless it is empty. It may repeat a key written here:
  // NumberPastInt32 puts numItemBomb into the text first as 2 and then as 3000000000, and expects
  // the later one to be judged.
  return "{\"stageDatas\":" + stages + ",\"levelMax\":7,\"coin\":" + coin +
         ",\"lastLevel\":1,\"numItemElectric\":2," + "\"numItemBomb\":2,\"numItemColor\":2" +
         extra + "}";
}
// A value of the wrong type, or one too large for its field, falls back to a default; 3000000000
// bombs become 0. A number that fits the type but not the allowed range is held to the nearer end.
// An empty lambda means the bad field ends at the value the fresh record already has.
const BadFieldCase kBadFields[] = {
    {"TextForANumber",
     Record(Stages(100), ",\"bestScoreEndlessMode\":\"many\""),
     {"bestScoreEndlessMode"},
     [](DataSaveModule&) {}},
    {"NumberPastInt32",
     Record(Stages(100), ",\"numItemBomb\":3000000000"),
     {"numItemBomb"},
     [](DataSaveModule& r) { r.numItemBomb = 0; }},
    // Values no game reaches are held to the nearest one it does.
    {"CoinsNearTheInt32Limit",
     Record(Stages(100), ",\"bestScoreEndlessMode\":-5", "2147483600"),
     {"coin", "bestScoreEndlessMode"},
     [](DataSaveModule& r) { r.coin = DataSaveModule::kMaxCoins; }},
    {"StarsAndBoostersOutOfRange",
     Record("[{\"bestScore\":-1,\"star\":4}]", ",\"numItemColor\":-3"),
     {"stageDatas[0].bestScore", "stageDatas[0].star", "numItemColor"},
     [](DataSaveModule& r) {
       // The score of -1 is raised to 0 and the 4 stars are lowered to kMaxStars, each on its own.
       r.stageDatas[0] = {0, DataSaveModule::kMaxStars};
       r.numItemColor = 0;
     }},
    {"Fraction",
     Record(Stages(100), ",\"exitAppTime\":1.5"),
     {"exitAppTime"},
     [](DataSaveModule&) {}},
    {"StageOfTheWrongType",
     Record("[{\"bestScore\":9,\"star\":2},{\"bestScore\":5,\"star\":true},1]", ""),
     {"stageDatas[1].star", "stageDatas[2]"},
     [](DataSaveModule& r) {
       // Entry 0 is intact. Entry 1 keeps its score of 5 and loses only the star, since true is
       // not a number. Entry 2 is a bare 1 and becomes a default entry.
       r.stageDatas[0] = {9, 2};
       r.stageDatas[1] = {5, 0};
     }},
    {"StagesNotAList", Record("{}", ""), {"stageDatas"}, [](DataSaveModule&) {}},
    {"PackageNotAString",
     Record(Stages(100), ",\"listPakagesInstalled\":[\"a.b\",7,\"c.d\"]"),
     {"listPakagesInstalled[1]"},
     [](DataSaveModule& r) {
       // The 7 is dropped, not replaced, so the list closes up to two names, while the log gives
       // its index in the stored text.
       r.listPakagesInstalled = {"a.b", "c.d"};
     }},
};

// The case name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fields, BadFieldTest, ::testing::ValuesIn(kBadFields),
                         [](const auto& info) { return std::string(info.param.name); });

// A record that would lock every level (no levelMax, or one below 1) or that no level file reaches.
TEST_F(GameManagerTest, AMissingOrImpossibleLevelReadsAsLevelOneAndIsLogged) {
  // Each pair holds the level keys of a record and the one to be reported. That one must read as 1
  // and the other must stay 3, even where lastLevel is then above levelMax. 2147483647 fits the
  // type, yet it also becomes 1 and is not held to an upper end as coins are.
  const std::pair<std::string, const char*> cases[] = {
      {"\"lastLevel\":3", "levelMax"},
      {"\"levelMax\":null,\"lastLevel\":3", "levelMax"},
      {"\"levelMax\":0,\"lastLevel\":3", "levelMax"},
      {"\"levelMax\":-4,\"lastLevel\":3", "levelMax"},
      {"\"levelMax\":2147483647,\"lastLevel\":3", "levelMax"},
      {"\"levelMax\":3", "lastLevel"},
      {"\"levelMax\":3,\"lastLevel\":2147483647", "lastLevel"},
  };
  for (const auto& [levels, badKey] : cases) {
    SCOPED_TRACE(levels);
    StoreAsEarlierRun("{\"coin\":80,\"stageDatas\":" + Stages(100) + "," + levels + "}");
    logLines.clear();
    GameManager::LoadSavedData();
    const DataSaveModule& record = *GameManager::dataSave;
    EXPECT_EQ(std::string(badKey) == "levelMax" ? record.levelMax : record.lastLevel, 1);
    EXPECT_EQ(std::string(badKey) == "levelMax" ? record.lastLevel : record.levelMax, 3);
    EXPECT_EQ(record.coin, 80) << "the rest of the record is kept";
    EXPECT_TRUE(Logged("\"" + std::string(badKey) + "\" is missing"));
    // Has to come last in the round, since `record` refers into the state it resets.
    NewRun();
  }
}

// The result is held between 0 and `highest`: 30 - 50 gives 0 and 40 + 50 gives 90. INT32_MAX
// twice and INT32_MIN twice would overflow 32 bits, so the sum must not wrap before it is limited.
TEST(DataSaveModuleTest, SumsSaturateAtTheEndsOfTheirRange) {
  struct Case {
    int32_t value, change, highest, expected;
  };
  const Case cases[] = {
      {DataSaveModule::kMaxCoins - 10, 50, DataSaveModule::kMaxCoins, DataSaveModule::kMaxCoins},
      {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
      {30, -50, DataSaveModule::kMaxCoins, 0},
      {INT32_MIN, INT32_MIN, 10, 0},
      {40, 50, DataSaveModule::kMaxCoins, 90},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataSaveModule::SaturatedSum(c.value, c.change, c.highest), c.expected)
        << c.value << " + " << c.change;
  }
  DataSaveModule record;
  record.coin = DataSaveModule::kMaxCoins - 1;
  record.AddCoins(50);
  EXPECT_EQ(record.coin, DataSaveModule::kMaxCoins);
}

// A null counts as an absent key and not as a wrong type, so coin gets its default and no copy of
// the text is kept aside. Both level keys are given because a missing one is logged as a fault.
TEST_F(GameManagerTest, NullValuesReadAsMissing) {
  StoreAsEarlierRun(
      "{\"coin\":null,\"listPakagesInstalled\":null,\"levelMax\":1,\"lastLevel\":1,"
      "\"stageDatas\":" +
      Stages(100) + "}");
  GameManager::LoadSavedData();
  EXPECT_EQ(GameManager::dataSave->coin, 0);
  EXPECT_FALSE(KeyValueStore::instance().HasKey(Aside(1)));
}

TEST_F(GameManagerTest, FailedWriteIsLoggedKeptAndRetried) {
  // A folder where the database file should be: the store cannot persist anything.
  const auto dir = std::filesystem::path(Paths::dataDir()) / "blocked";
  // Creates a folder under the database's own file name, so opening the database fails whatever
  // rights the user has.
  std::filesystem::create_directories(dir / KeyValueStore::kFileName);
  Paths::dataDir(dir.string());
  GameManager::LoadSavedData();
  ASSERT_TRUE(GameManager::dataSave);
  EXPECT_TRUE(Logged("save record not written"));
  GameManager::dataSave->coin = 10;
  logLines.clear();
  EXPECT_FALSE(GameManager::SaveData()) << "never reported as saved";
  EXPECT_TRUE(Logged("save record not written"));
  EXPECT_EQ(GameManager::dataSave->coin, 10);
  // A failed SaveData leaves the 10 coins in dataSave and in the store's memory. SaveRecordChange
  // differs: it puts the record back when the write is refused.
  const auto inStore = ReadSaveRecord(Stored()).record;
  ASSERT_TRUE(inStore);
  EXPECT_EQ(inStore->coin, 10) << "the store keeps it in memory";
}

TEST_F(GameManagerTest, StageOutsideTheRecordGivesADefaultAndALogLine) {
  GameManager::LoadSavedData();
  DataSaveModule& record = *GameManager::dataSave;
  record.stageDatas[99] = {5, 1};
  EXPECT_EQ(record.StageAt(99), (StageData{5, 1}));
  // Compares addresses: FindStage points into the record's own list, not at a copy.
  EXPECT_EQ(record.FindStage(99), &record.stageDatas[99]);
  // Valid indexes run from 0 to 99 here, so -1 and 100 are the nearest ones outside. StageAt
  // answers with a default entry and FindStage with null, and both must cope with INT32_MIN.
  for (int level : {-1, 100, 1000, INT32_MIN}) {
    logLines.clear();
    EXPECT_EQ(record.StageAt(level), StageData{}) << level;
    EXPECT_EQ(record.FindStage(level), nullptr) << level;
    EXPECT_TRUE(Logged("no stage entry for level " + std::to_string(level)));
  }
}

TEST_F(GameManagerTest, MissingLevelIsNullAndLogged) {
  // The 20 is the bubble count that the next line reads back.
  GameManager::dataDic[1] = LevelDataModule{1, 1, 100, 20, 0, 0, {}};
  EXPECT_EQ(GameManager::FindLevel(1)->numBubble, 20);
  EXPECT_EQ(GameManager::FindLevel(2), nullptr);
  EXPECT_TRUE(Logged("no level 2"));
}

TEST_F(GameManagerTest, NoAppCountsAsInstalledOnTheDesktop) {
  EXPECT_FALSE(GameManager::IsAppInstalled("com.hexpop.game"));
}
}  // namespace
