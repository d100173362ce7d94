#pragma once
// Decimal numbers read from text the same way everywhere: "C" locale rules, whatever the device's
// locale, and without std::from_chars for floats (which some standard libraries lack).

#include <optional>
#include <string_view>

// The number at the start of `text` (a sign, digits, a point, an exponent); on success `text` is
// advanced past it.
std::optional<float> ParseFloatPrefix(std::string_view& text);
// The whole of `text` as one number.
std::optional<float> ParseFloat(std::string_view text);
