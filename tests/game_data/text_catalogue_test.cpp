// The shipped catalogues against English and their fonts, and how a catalogue file is read.

#include "game_data/text_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_data/languages.h"
#include "platform/raster/font_coverage.h"
#include "platform/store/paths.h"
#include "support/engine_fixture.h"

namespace {

// Lets placeholders be compared without regard to order, since a translation may need them in
// another sequence. Repeats are kept, so a name used twice in English must appear twice in the
// translation. The list is taken by value, so the caller's stays as it was.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Every language says everything English says, keeps each placeholder, and its font can draw
// every character it uses.
TEST(ShippedCatalogues, HaveEveryKeyEveryPlaceholderAndEveryGlyph) {
  const std::optional<TextCatalogue> english = TextCatalogue::Load(languages::kEnglish);
  ASSERT_TRUE(english.has_value());
  // Keeps the loops below from passing on a catalogue that is almost empty.
  ASSERT_GT(english->entries().size(), 50u);
  for (const Language& language : languages::All()) {
    SCOPED_TRACE(language.code);
    const std::optional<TextCatalogue> catalogue = TextCatalogue::Load(language.code);
    ASSERT_TRUE(catalogue.has_value());
    std::string used;
    // This pass finds keys English lacks and the next finds keys the language lacks; together they
    // require equal key sets.
    for (const auto& [key, text] : catalogue->entries()) {
      EXPECT_NE(english->Find(key), nullptr) << key << " is not a key of English";
      EXPECT_FALSE(text.empty()) << key;
      used += text;
    }
    for (const auto& [key, englishText] : english->entries()) {
      const std::string* text = catalogue->Find(key);
      if (!text) {
        ADD_FAILURE() << "no text for " << key;
        // Goes on to the next key, so one run reports all the gaps and the null pointer is not
        // followed.
        continue;
      }
      EXPECT_EQ(Sorted(TextCatalogue::Placeholders(*text)),
                Sorted(TextCatalogue::Placeholders(englishText)))
          << key << ": " << *text;
    }
    const std::optional<std::string> missing = MissingGlyphs(Paths::Asset(language.font), used);
    // No value means the font gave no answer at all, while an empty string means no glyph is
    // missing; only the second passes.
    ASSERT_TRUE(missing.has_value()) << language.font;
    EXPECT_EQ(*missing, "") << "not in " << language.font;
  }
}

TEST(ShippedCatalogues, EachNamesItsLanguageInItself) {
  EXPECT_EQ(languages::NativeName(*languages::Find("de")), "Deutsch");
  EXPECT_EQ(languages::NativeName(*languages::Find("ja")), "日本語");
}

class CatalogueFile : public EngineTest {};

TEST_F(CatalogueFile, ReadsKeysAndTextsAndSkipsWhatIsNoEntry) {
  const TextCatalogue catalogue = TextCatalogue::Parse(
      "# a comment = not an entry\n"
      "\n"
      "  home.classic   =   Klassisch  \r\n"
      "two.lines = one\\ntwo\n"
      "empty.value =\n"
      "no equals sign\n"
      " = no key\n"
      "home.classic = again\n"
      "bad.bytes = \xC3\x28\n"
      "last = no line break at the end",
      "test.txt");
  EXPECT_EQ(catalogue.entries().size(), 4u);
  EXPECT_EQ(*catalogue.Find("home.classic"), "Klassisch") << "the first of a repeated key stays";
  // The file has a backslash and an "n" here, which the parser turns into a real line break.
  EXPECT_EQ(*catalogue.Find("two.lines"), "one\ntwo");
  EXPECT_EQ(*catalogue.Find("empty.value"), "");
  EXPECT_EQ(*catalogue.Find("last"), "no line break at the end");
  // The comment line contains an equals sign, so it would become an entry under this key if the
  // "#" were not checked first.
  EXPECT_EQ(catalogue.Find("# a comment"), nullptr);
  EXPECT_TRUE(Logged("test.txt line 6 is no \"key = text\""));
  EXPECT_TRUE(Logged("test.txt line 7 is no \"key = text\""));
  EXPECT_TRUE(Logged("test.txt line 8 repeats the key home.classic"));
  EXPECT_TRUE(Logged("test.txt line 9 is not UTF-8"));
}

TEST(CataloguePlaceholders, AreTheNamesInBracesInOrder) {
  EXPECT_EQ(TextCatalogue::Placeholders("level {level} has no shots ({shots} in the file)"),
            (std::vector<std::string>{"level", "shots"}));
  EXPECT_EQ(TextCatalogue::Placeholders("Combo x{combo}!"), std::vector<std::string>{"combo"});
  EXPECT_TRUE(TextCatalogue::Placeholders("no braces, or an open { only").empty());
  // The second "{" discards the "a" before it, so the first name is "b"; "{}" counts as a
  // placeholder with an empty name.
  EXPECT_EQ(TextCatalogue::Placeholders("{a{b} {}"), (std::vector<std::string>{"b", ""}))
      << "a brace opened again starts anew";
}

}  // namespace
