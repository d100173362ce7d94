#include "platform/formats/number_text.h"

#include <locale>
#include <sstream>
#include <string>

std::optional<float> ParseFloatPrefix(std::string_view& text) {
  // A stream reads a leading space and "inf"/"nan" differently on different libraries; refuse
  // anything that does not start like a number.
  if (text.empty()) return std::nullopt;
  const char first = text.front();
  if (!(first == '+' || first == '-' || first == '.' || (first >= '0' && first <= '9'))) {
    return std::nullopt;
  }
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  float value = 0;
  in >> value;
  if (in.fail()) return std::nullopt;
  const std::streamoff used =
      in.eof() ? static_cast<std::streamoff>(text.size()) : static_cast<std::streamoff>(in.tellg());
  text.remove_prefix(static_cast<size_t>(used));
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseFloatPrefix(text);
  if (!value || !text.empty()) return std::nullopt;
  return value;
}
