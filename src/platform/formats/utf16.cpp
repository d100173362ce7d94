#include "platform/formats/utf16.h"

#include <cstdint>

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, or 0 when it cannot start one.
int SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes one code point at `i` and advances past it; malformed input yields U+FFFD for one byte.
char32_t Decode(std::string_view text, size_t& i) {
  const auto lead = static_cast<uint8_t>(text[i]);
  const int length = SequenceLength(lead);
  if (length == 1) return text[i++];
  if (length == 0 || i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  char32_t point = lead & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<uint8_t>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    point = (point << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return point;
}
}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t point = Decode(text, i);
    if (point < 0x10000) {
      out.push_back(static_cast<char16_t>(point));
    } else {
      const char32_t offset = point - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return out;
}
