#pragma once
// Conversion of UTF-8 text into 16-bit code units, the character type of level rows.

#include <string>
#include <string_view>

// Each code point becomes one unit (or a surrogate pair above U+FFFF); each malformed byte
// becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
