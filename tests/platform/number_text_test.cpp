/*
 * Checks float parsing in two ways: the prefix read, which takes a number off the front of a view
 * and leaves the rest, and the whole-text read, which rejects anything left over.
 */
#include "platform/formats/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string_view>

namespace {
struct NumberCase {
  const char* text;
  std::optional<float> value;
  const char* rest;  // what a prefix read leaves
};

TEST(NumberTextTest, ReadsDecimalNumbersAndLeavesTheRest) {
  const NumberCase cases[] = {
      {"12", 12.0f, ""},        {"-0.5px", -0.5f, "px"}, {"+3e2 4", 300.0f, " 4"},
      {".25,1", 0.25f, ",1"},   {"px", std::nullopt, "px"}, {"", std::nullopt, ""},
      {" 1", std::nullopt, " 1"}, {"inf", std::nullopt, "inf"},
  };
  for (const NumberCase& c : cases) {
    std::string_view text = c.text;
    EXPECT_EQ(ParseFloatPrefix(text), c.value) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST(NumberTextTest, WholeTextMustBeOneNumberInAnyLocale) {
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale, if the machine has one
  EXPECT_EQ(ParseFloat("0.0166"), 0.0166f);
  EXPECT_EQ(ParseFloat("1.5x"), std::nullopt);
  // The numeric locale belongs to the whole process, so it is put back for later tests.
  std::setlocale(LC_NUMERIC, "C");
}
}  // namespace
