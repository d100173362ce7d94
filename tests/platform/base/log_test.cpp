// Log lines are printable and bounded, whatever text reaches them (a level-file attribute, a
// whole save record).
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    debug::SetLogQuiet(true);
    debug::SetLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture and must go first, or a later line would be added
    // to a destroyed vector.
    debug::SetLogSink(nullptr);
    debug::SetLogQuiet(false);
  }
  std::vector<std::string> lines;
};

bool HasControlBytes(const std::string& line) {
  // Read as unsigned, since with a signed char the bytes of UTF-8 text from 0x80 up would be
  // negative and pass for control bytes.
  for (const unsigned char c : line) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

TEST_F(LogTest, ControlBytesAreEscaped) {
  // The length is given because the text holds a zero byte, where the literal alone would end.
  debug::Log(std::string("a\nb\tc\x1b[31md\0e\x7f", 14));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "a\\nb\\tc\\x1b[31md\\x00e\\x7f");
}

TEST_F(LogTest, ALongLineIsCutAndSaysHowMuchWasLeftOut) {
  const std::string record(25 * 1024 * 1024, '{');
  debug::LogError(record);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0].size(), debug::kLongestLine + 40);
  EXPECT_NE(lines[0].find(std::to_string(record.size() - debug::kLongestLine) + " more bytes"),
            std::string::npos);
  debug::Log(std::string(debug::kLongestLine, 'x'));
  EXPECT_EQ(lines[1], std::string(debug::kLongestLine, 'x'))
      << "a line of the longest length is whole";
}

TEST_F(LogTest, ShortenedValuesAreCutBetweenCharactersAndEscaped) {
  // "é" is two bytes: the cut after 3 bytes keeps whole characters only.
  const std::string value =
      "ab\xc3\xa9"
      "cd";
  // The third byte is the first half of the é, so the cut moves on past it: 4 of the 6 bytes stay
  // and 2 are left out.
  EXPECT_EQ(debug::Shortened(value, 3), "ab\xc3\xa9... (2 more bytes)");
  EXPECT_EQ(debug::Shortened("x\ny"), "x\\ny");
  // Escaping lengthens the text, so the bound is checked on the result.
  const std::string shortened = debug::Shortened(std::string(100000, '\x01'));
  EXPECT_FALSE(HasControlBytes(shortened));
  EXPECT_LT(shortened.size(), debug::kLongestValue + 40);
}
}  // namespace
