#include "platform/formats/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {
struct NumberCase {
  const char* text;
  std::optional<float> value;
  const char* rest;  // what a prefix read leaves
};

TEST(NumberTextTest, ReadsDecimalNumbersAndLeavesTheRest) {
  const NumberCase cases[] = {
      {"12", 12.0f, ""},          {"-0.5px", -0.5f, "px"},      {"+3e2 4", 300.0f, " 4"},
      {".25,1", 0.25f, ",1"},     {"px", std::nullopt, "px"},   {"", std::nullopt, ""},
      {" 1", std::nullopt, " 1"}, {"inf", std::nullopt, "inf"},
  };
  for (const NumberCase& c : cases) {
    std::string_view text = c.text;
    EXPECT_EQ(ParseFloatPrefix(text), c.value) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

void ExpectPointDecimals() {
  EXPECT_EQ(ParseFloat("0.0166"), 0.0166f);
  EXPECT_EQ(ParseFloat("-12.75"), -12.75f);
  EXPECT_EQ(ParseFloat("0,5"), std::nullopt);
  EXPECT_EQ(ParseFloat("1.5x"), std::nullopt);
}

// A comma for the decimal point, as German and French phones have it.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Puts the C and C++ global locales back as they were.
class SavedLocales {
 public:
  SavedLocales() : c_(std::setlocale(LC_ALL, nullptr)) {}
  ~SavedLocales() {
    std::setlocale(LC_ALL, c_.c_str());
    std::locale::global(cpp_);
  }

 private:
  std::string c_;
  std::locale cpp_;
};

TEST(NumberTextTest, ReadsPointDecimalsUnderACommaStreamLocale) {
  SavedLocales saved;
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  std::ostringstream probe;
  probe << 0.5;
  ASSERT_EQ(probe.str(), "0,5") << "the comma locale is in force";
  ExpectPointDecimals();
}

TEST(NumberTextTest, ReadsPointDecimalsUnderACommaCLocale) {
  SavedLocales saved;
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if ((found = std::setlocale(LC_ALL, name))) break;
  }
  if (!found)
    GTEST_SKIP() << "no comma-decimal locale installed (scripts/setup.sh makes de_DE.UTF-8)";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << found;
  try {
    std::locale::global(std::locale(found));
  } catch (const std::runtime_error&) {
    // The C library has the locale but the C++ library cannot name it; the C side still counts.
  }
  ExpectPointDecimals();
}
}  // namespace
