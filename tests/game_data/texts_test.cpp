// The texts in use: the chosen language over English, placeholders filled in.

#include "game_data/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game_data/languages.h"
#include "platform/device/device.h"
#include "platform/raster/text_renderer.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace {

class TextsTest : public EngineTest {
 protected:
  // The language in use outlives a test, so English is put back before the engine is torn down;
  // otherwise the next test could start in the language this one left.
  void TearDown() override {
    languages::Use(languages::kEnglish);
    EngineTest::TearDown();
  }

  // An asset folder with catalogues of its own (an English one and `other`).
  void UseCatalogues(const std::string& english, const std::string& code,
                     const std::string& other) {
    // An ofstream creates files but not folders, so the folder comes first. Both streams are
    // temporaries, closed by the end of their statements, so the catalogues are complete before
    // the asset folder points at them.
    std::filesystem::create_directories(assets.path() / "text");
    std::ofstream(assets / "text/en.txt") << english;
    std::ofstream(assets / ("text/" + code + ".txt")) << other;
    Paths::assetDir(assets.path().string());
  }

  ScratchFolder assets;
};

TEST_F(TextsTest, TheChosenLanguageSpeaksAndEnglishFillsItsGaps) {
  EXPECT_EQ(texts::Get("home.classic"), "Classic")
      << "the shipped English, read before the folder changes";
  UseCatalogues("greeting = Hello\nfarewell = Bye\n", "de", "greeting = Hallo\n");
  texts::Use("de");
  EXPECT_EQ(texts::language(), "de");
  EXPECT_EQ(texts::Get("greeting"), "Hallo");
  EXPECT_EQ(texts::Get("farewell"), "Bye");
  EXPECT_EQ(texts::Get("nowhere"), "nowhere") << "a key no catalogue has shows as itself";
  EXPECT_TRUE(Logged("missing text for the key nowhere"));
  texts::Use("en");
  EXPECT_EQ(texts::Get("greeting"), "Hello");
}

TEST_F(TextsTest, ALanguageWithoutItsCatalogueLeavesEnglishInUse) {
  UseCatalogues("greeting = Hello\n", "de", "greeting = Hallo\n");
  // No fr.txt was written, so the request for French falls back as a whole: language, texts and
  // default font.
  languages::Use("fr");
  EXPECT_EQ(texts::language(), "en");
  EXPECT_EQ(texts::Get("greeting"), "Hello");
  EXPECT_EQ(TextRenderer::DefaultFont(), "fonts/latin.ttf");
  EXPECT_TRUE(Logged("no texts for the language fr: English is used"));
}

TEST_F(TextsTest, FormatFillsEveryPlaceholderAndLeavesTheRest) {
  UseCatalogues("line = {a} and {b}, {a} again; {unknown}\n", "de", "");
  // The value of b looks like a placeholder itself. One pass gives "1 and {a}"; filling in the
  // result again would give "1 and 1".
  EXPECT_EQ(texts::Format("line", {{"a", "1"}, {"b", "{a}"}}), "1 and {a}, 1 again; {unknown}")
      << "a value is not filled in again";
}

TEST_F(TextsTest, TheShippedLanguagesSpeakWithTheirOwnFonts) {
  languages::Use("ja");
  EXPECT_EQ(texts::Get("home.classic"), "クラシック");
  EXPECT_EQ(TextRenderer::DefaultFont(), "fonts/ja.otf");
  languages::Use("ru");
  EXPECT_EQ(texts::Get("result.won"), "УРОВЕНЬ ПРОЙДЕН");
  EXPECT_EQ(TextRenderer::DefaultFont(), "fonts/latin.ttf");
  // Russian is in use here, so an unknown code must switch to English rather than keep the
  // previous language.
  languages::Use("xx");
  EXPECT_EQ(texts::language(), "en");
  EXPECT_EQ(texts::Get("result.won"), "LEVEL COMPLETED");
  EXPECT_TRUE(Logged("unknown language xx: English is used"));
}

TEST(LanguageOfTheSystem, IsTheFirstPreferredLocaleTheGameSpeaks) {
  // Locales are tried in order: xx-XX has no match, so fr_CA gives fr before de is reached. Case
  // and separator do not matter, and pt-PT settles for pt-BR. Traditional Chinese is passed over
  // rather than shown as simplified, so zh-TW before ja-JP gives ja. With no match the answer is
  // en.
  const struct {
    std::vector<std::string> locales;
    const char* expected;
  } cases[] = {
      {{}, "en"},
      {{"de-DE"}, "de"},
      {{"DE"}, "de"},
      {{"xx-XX", "fr_CA", "de"}, "fr"},
      {{"pt-PT"}, "pt-BR"},
      {{"pt_BR"}, "pt-BR"},
      {{"in-ID"}, "id"},
      {{"zh-CN"}, "zh-Hans"},
      {{"zh-Hans-HK"}, "zh-Hans"},
      {{"zh-TW", "ja-JP"}, "ja"},
      {{"zh_Hant"}, "en"},
      {{"ko-KR"}, "ko"},
      {{"nl-NL", "sv"}, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(languages::FromLocales(c.locales), c.expected) << ::testing::PrintToString(c.locales);
  }
}

TEST_F(TextsTest, ARunStartsInTheForcedThenTheChosenThenTheSystemsLanguage) {
  languages::Start("it");
  EXPECT_EQ(texts::language(), "it");
  languages::Choose("tr");
  EXPECT_EQ(texts::language(), "tr");
  EXPECT_EQ(KeyValueStore::instance().GetString(languages::kStoreKey), "tr");
  // Use changes the language without storing it, so the tr found after the next Start must come
  // from the store.
  languages::Use("en");
  languages::Start("");
  EXPECT_EQ(texts::language(), "tr") << "the choice kept in the store";
  KeyValueStore::instance().SetString(languages::kStoreKey, "klingon");
  languages::Start("");
  EXPECT_TRUE(Logged("the stored language klingon is unknown"));
  // The expected language is worked out from the device's own locales, as these differ between
  // machines.
  EXPECT_EQ(texts::language(), languages::FromLocales(Device::PreferredLocales()));
}

}  // namespace
