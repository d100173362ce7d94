#pragma once
// Reads a decimal integer written the way the level file writes numbers.

#include <cstdint>
#include <optional>
#include <string_view>

// An optional sign, digits, and white space around them; nothing when the text is anything else
// or does not fit in 32 bits.
std::optional<int32_t> ParseInt32(std::string_view text);
