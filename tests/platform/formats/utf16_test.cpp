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
      // Either side of each edge: sequence lengths, surrogates, the last code point.
      {"\x7F", u"\u007F"},
      {"\xC2\x80", u"\u0080"},
      {"\xC1\xBF", u"\uFFFD\uFFFD"},
      {"\xDF\xBF", u"\u07FF"},
      {"\xE0\xA0\x80", u"\u0800"},
      {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xED\x9F\xBF", u"\uD7FF"},
      {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
      {"\xEE\x80\x80", u"\uE000"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x90\x80\x80", u"\U00010000"},
      {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\x80", u"\uFFFD"},
      {"\x81\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // no lead: never the start of a sequence
      {"\xC1\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xE2\x82", u"\uFFFD\uFFFD"},  // cut short by the end
      {"\xE2\x82\xAC"
       "a",
       u"\u20ac"
       "a"},                          // a whole one, then more
      {"a\xE2\x82\xAC", u"a\u20ac"},  // a whole one ending the text
      {"\xE2"
       "a\x82",
       u"\uFFFD"
       "a\uFFFD"},  // a lead followed by plain text
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
}
}  // namespace
