#include "platform/formats/utf16.h"

#include <gtest/gtest.h>

namespace {
TEST(Utf8ToUtf16Test, OneUnitPerCodePointAndReplacementForMalformedBytes) {
  struct Case {
    const char* utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"10b", u"10b"},
      {"\xC3\xA9", u"\u00e9"},
      {"\xE2\x82\xAC", u"\u20ac"},
      {"\xF0\x9F\x8E\x88", u"\U0001F388"},  // a surrogate pair
      {"\xFF"
       "1",
       u"\uFFFD1"},
      {"\xC3", u"\uFFFD"},                      // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a lone surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
}
}  // namespace
