/*
 * Checks the way from level XML to GameManager::dataDic, and the 32-bit integer parser.
 * GenerateData turns a text into the loader's own dataDic and, on success, gives the game-wide
 * table the same levels; LoadData takes its text from the level file under the asset folder. The
 * failure tests load a good document, copy the table, feed in something bad and expect the table
 * unchanged, so a load counts whole or not at all. The table and the asset folder are
 * process-wide, which is why the fixture resets the one and restores the other.
 */
#include "game_data/load_game_data.h"

#include <sys/stat.h>

#include <filesystem>

#include "game_data/game_manager.h"
#include "game_data/integer_text.h"
#include "platform/store/paths.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace {
// A level element with the four required attributes, its extra attributes and its content.
std::string Level(const std::string& id, const std::string& extra = "",
                  const std::string& content = "<r>11111111111</r>") {
  // `id` goes in as raw text, so a caller can pass forms such as " 1 " or "+1" to test how the
  // number is read.
  return "<level id=\"" + id + "\" mission=\"1\" pos_appear_end=\"0\" maxscore=\"100\" " + extra +
         ">" + content + "</level>";
}

// Supplies the single root element that XML demands. Two of these joined are therefore malformed,
// which a test below makes use of.
std::string Document(const std::string& levels) {
  return "<levels>" + levels + "</levels>";
}

class LoadGameDataTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameManager::Reset();
  }
  void TearDown() override {
    // Some tests point the asset folder elsewhere; without this, later tests would look for the
    // shipped files there.
    Paths::assetDir(assetDir_);
    GameManager::Reset();
    EngineTest::TearDown();
  }

  // Loads `text` as the only level file and returns its one level.
  LevelDataModule LoadOne(const std::string& text) {
    LoadGameData loader;
    // EXPECT and not ASSERT, because the fatal form returns no value and does not compile in a
    // function that returns one. The test for an empty table below then keeps begin() from being
    // dereferenced after a failed load.
    EXPECT_TRUE(loader.GenerateData(text));
    EXPECT_EQ(loader.dataDic.size(), 1u);
    return loader.dataDic.empty() ? LevelDataModule{} : loader.dataDic.begin()->second;
  }

 private:
  // Taken when the fixture is constructed, before a test body can change the path.
  const std::string assetDir_ = Paths::assetDir();
};

// Between the white space there may be one sign with decimal digits directly behind it, so "- 1"
// and "+-1" fail while "007" is 7. Both ends of the range count: -2147483648 is accepted and
// -2147483649 gives nullopt.
TEST(ParseInt32Test, AcceptsSignAndSurroundingWhiteSpaceWithin32Bits) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  const Case cases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t+7\r\n", 7},
      {"-0", 0},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"007", 7},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"- 1", std::nullopt},
      {"4 2", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt32(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(LoadGameDataTest, EveryFailureLeavesTheEarlierTableInPlace) {
  LoadGameData loader;
  ASSERT_TRUE(loader.GenerateData(Document(Level("7"))));
  // A copy, since a reference would compare the table with itself.
  const auto earlier = GameManager::dataDic;
  const std::string required = "mission=\"1\" pos_appear_end=\"0\" maxscore=\"1\"";
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
  };
  // " 1 " and "+1" both parse to 1, so duplicates are found by number and not by text, also when
  // the second level lies deeper in the tree. The `logged` part ties each case to its reason, so a
  // text refused for some other reason fails here.
  const Case cases[] = {
      {"empty text", "", "malformed XML"},
      {"malformed XML", "<levels><level id=\"1\"></levels>", "malformed XML"},
      {"no id", "<level " + required + "/>", "\"id\""},
      {"no mission", "<level id=\"1\" pos_appear_end=\"0\" maxscore=\"1\"/>", "\"mission\""},
      {"no pos_appear_end", "<level id=\"1\" mission=\"1\" maxscore=\"1\"/>", "\"pos_appear_end\""},
      {"no maxscore", "<level id=\"1\" mission=\"1\" pos_appear_end=\"0\"/>", "\"maxscore\""},
      {"non-integer", Document(Level("1", "bubble=\"ten\"")), "\"bubble\""},
      {"non-integer pos_appear_end",
       "<level id=\"1\" mission=\"1\" pos_appear_end=\"x\" maxscore=\"1\"/>", "\"pos_appear_end\""},
      {"beyond 32 bits", Document(Level("2147483648")), "\"id\""},
      {"below 32 bits", Document(Level("1", "timer=\"-2147483649\"")), "\"timer\""},
      {"duplicate id", Document(Level("1") + Level(" 1 ")), "two levels have the id 1"},
      {"duplicate id later", Document(Level("1") + "<g>" + Level("+1") + "</g>"),
       "two levels have the id 1"},
  };
  for (const Case& c : cases) {
    logLines.clear();
    EXPECT_FALSE(loader.GenerateData(c.text)) << c.name;
    EXPECT_EQ(GameManager::dataDic, earlier) << c.name;
    // The loader held level 7 from the good load, so a failure must empty its own table even
    // though the game's table stays.
    EXPECT_TRUE(loader.dataDic.empty()) << c.name;
    EXPECT_TRUE(Logged(c.logged)) << c.name;
  }
}

TEST_F(LoadGameDataTest, MissingResourceLeavesTheEarlierTableInPlace) {
  LoadGameData loader;
  ASSERT_TRUE(loader.GenerateData(Document(Level("3"))));
  const auto earlier = GameManager::dataDic;
  Paths::assetDir((std::filesystem::temp_directory_path() / "hexpop-no-assets").string());
  EXPECT_FALSE(loader.LoadData());
  EXPECT_EQ(GameManager::dataDic, earlier);
  EXPECT_TRUE(Logged("GameData.xml"));
}

TEST_F(LoadGameDataTest, ABadAttributeIsLoggedShort) {
  LoadGameData loader;
  // The value has over a million characters. The log must quote its beginning and still keep each
  // line under 400 characters, so the text has to be cut before it is logged.
  const std::string huge = "[2J" + std::string(1000000, '9');
  EXPECT_FALSE(loader.GenerateData(Document(Level("1", "bubble=\"" + huge + "\""))));
  ASSERT_TRUE(Logged("\"bubble\" is not a 32-bit integer: \"[2J999"));
  for (const std::string& line : logLines) EXPECT_LT(line.size(), 400u);
}

TEST_F(LoadGameDataTest, TextThatIsNotWellFormedIsNotLoaded) {
  LoadGameData loader;
  ASSERT_TRUE(loader.GenerateData(Document(Level("3"))));
  const auto earlier = GameManager::dataDic;
  // In order: two root elements, text behind the root, an entity that is not defined, and a double
  // hyphen inside a comment, which XML forbids.
  for (const std::string& text :
       {Document(Level("1")) + Document(Level("2")), Document(Level("1")) + "x",
        Document(Level("1", "", "<r>1&x;</r>")), Document(Level("1", "", "<!-- -- -->"))}) {
    logLines.clear();
    EXPECT_FALSE(loader.GenerateData(text)) << text;
    EXPECT_EQ(GameManager::dataDic, earlier) << text;
    EXPECT_TRUE(Logged("level file not loaded: malformed XML")) << text;
  }
}

TEST_F(LoadGameDataTest, ALevelFileThatIsAFolderOrAFifoIsNotLoaded) {
  LoadGameData loader;
  ASSERT_TRUE(loader.GenerateData(Document(Level("3"))));
  const auto earlier = GameManager::dataDic;
  for (const bool fifo : {false, true}) {
    // A new folder for each round, because both rounds need the same path, once as a folder and
    // once as a FIFO.
    ScratchFolder assets;
    std::filesystem::create_directory(assets.path() / "data");
    const std::string path = assets / "data/GameData.xml";
    if (fifo) {
      // An ordinary open of a FIFO for reading waits until a writer appears, and none ever does
      // here, so a loader without a check for regular files would hang instead of failing.
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(path);
    }
    Paths::assetDir(assets.path().string());
    EXPECT_FALSE(loader.LoadData()) << fifo;
    EXPECT_EQ(GameManager::dataDic, earlier) << fifo;
    EXPECT_TRUE(Logged("GameData.xml")) << fifo;
  }
}

TEST_F(LoadGameDataTest, ReadsAttributesAndDefaultsTheOptionalOnesToZero) {
  const LevelDataModule bare = LoadOne(
      "<level id=\" 4 \" mission=\"+2\" pos_appear_end=\"-99\" maxscore=\"-5\"><r>1</r></level>");
  // The -99 appears nowhere in the expected level: pos_appear_end must be present and an integer,
  // but its value is not kept. The three zeros are the optional attributes.
  EXPECT_EQ(bare, (LevelDataModule{4, 2, -5, 0, 0, 0, {u"1"}}));
  const LevelDataModule full =
      LoadOne(Document(Level("5", "bubble=\"30\" timer=\"90\" number_animal=\"3\"")));
  EXPECT_EQ(full.numBubble, 30);
  EXPECT_EQ(full.timer, 90);
  EXPECT_EQ(full.numAnimal, 3);
}

TEST_F(LoadGameDataTest, FindsLevelsAtAnyDepth) {
  LoadGameData loader;
  // The ids come in the order 2, 1, 3 and at different depths, so the table has to be keyed by id
  // and not by position in the document.
  ASSERT_TRUE(loader.GenerateData("<a>" + Level("2") + "<b><c>" + Level("1") + "</c></b>" +
                                  Level("3") + "</a>"));
  ASSERT_EQ(loader.dataDic.size(), 3u);
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(loader.dataDic.at(id).levelId, id);
  EXPECT_EQ(GameManager::dataDic, loader.dataDic);
}

TEST_F(LoadGameDataTest, EachChildNodeIsOneRowOfItsWholeInnerText) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::u16string> rows;
  };
  // A row comes from each child node, not from each <r> element; only white space between elements
  // is left out. An empty <r/> still gives an empty row, so the rows after it keep their index. In
  // the nested case the inner text is gathered in document order: 1, 2, the comment's 3, then "&"
  // from the entity and 4, giving "123&4".
  const Case cases[] = {
      {"white space between elements gives no row", "\n  <r>12</r>\n  <r>34</r>\n", {u"12", u"34"}},
      {"a comment is a row", "<r>12</r><!--k0-->", {u"12", u"k0"}},
      {"a bare text run is a row", "<r>12</r>5p", {u"12", u"5p"}},
      {"CDATA is a row", "<![CDATA[<3>]]>", {u"<3>"}},
      {"nested text, comments and entities joined", "<r>1<x>2<!--3--></x>&amp;4</r>", {u"123&4"}},
      {"the element name is not read", "<row>1</row><line>2</line><r/>", {u"1", u"2", u""}},
      {"a 15-character row is kept whole", "<r>123451234512345</r>", {u"123451234512345"}},
      {"non-ASCII characters are one cell each",
       "<r>1\xC3\xA9\xE2\x82\xAC</r>",
       {u"1\u00e9\u20ac"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadOne(Document(Level("1", "", c.content))).listLines, c.rows) << c.name;
  }
}

TEST_F(LoadGameDataTest, TwelveChildRowsGiveTwelveEntries) {
  std::string content;
  // Even rows have 11 characters and odd rows 10, so the last one, index 11, is a short row.
  for (int i = 0; i < 12; ++i) content += i % 2 ? "<r>2222222222</r>" : "<r>11111111111</r>";
  const LevelDataModule level = LoadOne(Document(Level("1", "", content)));
  ASSERT_EQ(level.listLines.size(), 12u);
  EXPECT_EQ(level.listLines[11], u"2222222222");
}

TEST_F(LoadGameDataTest, ShippedLevelFileLoadsWithFullRows) {
  LoadGameData loader;
  ASSERT_TRUE(loader.LoadData());
  ASSERT_FALSE(GameManager::dataDic.empty());
  // Goes up with the loop, so the check relies on the table being iterated in ascending order of
  // id.
  int expectedId = 1;
  for (const auto& [id, level] : GameManager::dataDic) {
    EXPECT_EQ(id, expectedId++) << "level numbers run from 1 without gaps";
    // Strictly below: with numLevel at 100, the highest id a shipped level may have is 99.
    EXPECT_LT(id, GameManager::numLevel);
    ASSERT_FALSE(level.listLines.empty()) << "level " << id;
    for (size_t row = 0; row < level.listLines.size(); ++row) {
      // Only a lower bound, 11 cells in even rows and 10 in odd ones, as the loader keeps longer
      // rows whole.
      EXPECT_GE(level.listLines[row].size(), row % 2 ? 10u : 11u)
          << "level " << id << " row " << row;
    }
  }
}
}  // namespace
