/*
 * Looks for the first breach of a set of XML rules and describes it with its byte offset.
 * XmlLexicalFault makes two passes: EncodingFault decodes every character, then MarkupScanner
 * walks the markup with one position, a nesting depth and a flag for the root element. The scanner
 * compares single bytes with ASCII marks, which is exact only because the first pass has proved
 * the text to be UTF-8. Element names are not compared here, and an unclosed tag is left to the
 * parser.
 */
#include "platform/formats/xml_well_formed.h"

#include <array>
#include <cstdint>

namespace {
std::string At(const std::string& what, size_t offset) {
  return what + " at offset " + std::to_string(offset);
}

// Applied to raw characters and to numeric references alike. Below 0x20 only tab, line feed and
// carriage return pass; surrogates, 0xFFFE and 0xFFFF do not.
bool IsXmlChar(uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Decodes the character at `i` and moves past it; nothing for a malformed or overlong sequence.
std::optional<uint32_t> DecodeUtf8(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 0;
  uint32_t c = 0;
  uint32_t least = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (i + length > text.size()) return std::nullopt;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // The bytes C0 AF would give 0x2F, which fits in one byte, so the minimum of 0x80 refuses them.
  // Values above 0x10FFFF get through, as F4 90 80 80 gives 0x110000, and IsXmlChar then refuses
  // them.
  if (c < least || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  i += length;
  return c;
}

std::optional<std::string> EncodingFault(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // Kept because a successful decode moves i past the character, while a fault must name where
    // it starts.
    const size_t at = i;
    const std::optional<uint32_t> c = DecodeUtf8(text, i);
    if (!c) return At("invalid UTF-8", at);
    if (!IsXmlChar(*c)) return At("a character XML does not allow", at);
  }
  return std::nullopt;
}

bool ParseNumber(std::string_view digits, int base, uint32_t& value) {
  // Eight digits cannot overflow 32 bits in either base: the largest hexadecimal value is
  // 0xFFFFFFFF.
  if (digits.empty() || digits.size() > 8) return false;
  value = 0;
  for (const char d : digits) {
    int v = -1;
    if (d >= '0' && d <= '9') v = d - '0';
    if (base == 16 && d >= 'a' && d <= 'f') v = d - 'a' + 10;
    if (base == 16 && d >= 'A' && d <= 'F') v = d - 'A' + 10;
    if (v < 0) return false;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(v);
  }
  return true;
}

// The reference starting with the "&" at `at`.
std::optional<std::string> ReferenceFault(std::string_view text, size_t at) {
  // Counted from "&" to ";", so a name has at most 11 characters, enough for "#x" and eight
  // digits. A semicolon farther on is taken to belong to other text, and the "&" counts as bare.
  constexpr size_t kLongestReference = 12;
  const size_t semicolon = text.find(';', at);
  const std::string_view name =
      semicolon == std::string_view::npos || semicolon - at > kLongestReference
          ? std::string_view()
          : text.substr(at + 1, semicolon - at - 1);
  if (name.empty()) return At("a bare \"&\"", at);
  static constexpr std::array<std::string_view, 5> kPredefined = {"lt", "gt", "amp", "apos",
                                                                  "quot"};
  for (const std::string_view known : kPredefined) {
    if (name == known) return std::nullopt;
  }
  if (name[0] != '#') return At("undefined entity &" + std::string(name) + ";", at);
  uint32_t value = 0;
  // For "#x41" two characters are skipped and 41 is read in base 16, giving 65. A lone "#" leaves
  // no digits, which ParseNumber refuses.
  const bool hex = name.size() > 1 && name[1] == 'x';
  if (!ParseNumber(name.substr(hex ? 2 : 1), hex ? 16 : 10, value) || !IsXmlChar(value)) {
    return At("a reference to a character XML does not allow (&" + std::string(name) + ";)", at);
  }
  return std::nullopt;
}

// Scans the markup of a well-encoded text.
class MarkupScanner {
 public:
  explicit MarkupScanner(std::string_view text) : text_(text) {}

  std::optional<std::string> Fault() {
    while (i_ < text_.size()) {
      std::optional<std::string> fault;
      // The longer openings must be tried before the plain "<", or a comment or CDATA section
      // would be read as a tag. Each branch moves the position forward or returns a fault, so the
      // loop ends.
      if (Ahead("<!--")) {
        fault = Comment();
      } else if (Ahead("<![CDATA[")) {
        fault = SkipPast("]]>", "unclosed CDATA section");
      } else if (Ahead("<?")) {
        fault = SkipPast("?>", "unclosed processing instruction");
      } else if (Ahead("<!DOCTYPE")) {
        fault = DocumentType();
      } else if (text_[i_] == '<') {
        fault = Tag();
      } else if (text_[i_] == '&') {
        fault = depth_ == 0 ? At("text outside the root element", i_) : ReferenceFault(text_, i_);
        // Steps over the "&" alone; the rest of a good reference, such as "amp;", then passes as
        // ordinary text.
        ++i_;
      } else {
        fault = Text();
      }
      if (fault) return fault;
    }
    return std::nullopt;
  }

 private:
  bool Ahead(std::string_view s) const { return text_.substr(i_, s.size()) == s; }

  // Outside the root element only white space may stand between the markup.
  std::optional<std::string> Text() {
    const char c = text_[i_];
    if (depth_ == 0 && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      return At("text outside the root element", i_);
    }
    ++i_;
    return std::nullopt;
  }

  std::optional<std::string> SkipPast(std::string_view end, const char* unclosed) {
    const size_t found = text_.find(end, i_);
    if (found == std::string_view::npos) return At(unclosed, i_);
    i_ = found + end.size();
    return std::nullopt;
  }

  std::optional<std::string> Comment() {
    const size_t start = i_;
    // Searching after the four opening characters keeps their dashes from serving as part of the
    // closing "-->".
    const size_t body = i_ + 4;
    const size_t end = text_.find("-->", body);
    if (end == std::string_view::npos) return At("unclosed comment", start);
    const size_t dashes = text_.substr(body, end - body).find("--");
    // "--->" ends a comment with a "-" that is followed by "--" too.
    if (dashes != std::string_view::npos || (end > body && text_[end - 1] == '-')) {
      return At("\"--\" inside a comment", start);
    }
    i_ = end + 3;
    return std::nullopt;
  }

  std::optional<std::string> DocumentType() {
    const size_t close = text_.find('>', i_);
    const size_t subset = text_.find('[', i_);
    if (close == std::string_view::npos) return At("unclosed document type", i_);
    // With no "[" the search gives npos, the largest size_t, so the test is false. A "[" after the
    // first ">" belongs to later content and is ignored.
    if (subset < close) return At("a document type with declarations (not read)", i_);
    i_ = close + 1;
    return std::nullopt;
  }

  // From "<" to the ">" outside quotes: attribute values hold no "<" and only good references.
  // Start and end tags keep the depth; a second element at the top is a second root.
  std::optional<std::string> Tag() {
    const size_t start = i_;
    const bool endTag = Ahead("</");
    if (!endTag && depth_ == 0 && rootSeen_) return At("a second root element", start);
    char quote = 0;
    for (++i_; i_ < text_.size(); ++i_) {
      const char c = text_[i_];
      // Only the quote that opened the value closes it, so an apostrophe inside double quotes is
      // plain text, and so is a ">".
      if (quote && c == quote) {
        quote = 0;
      } else if (quote && c == '<') {
        return At("\"<\" inside an attribute value", i_);
      } else if (quote && c == '&') {
        if (auto fault = ReferenceFault(text_, i_)) return fault;
      } else if (!quote && (c == '"' || c == '\'')) {
        quote = c;
      } else if (!quote && c == '>') {
        // An element closed by "/>" leaves the depth as it was but still counts as the root, so
        // another element after it at the top is refused.
        const bool empty = text_[i_ - 1] == '/';
        ++i_;
        if (endTag) {
          --depth_;
        } else {
          rootSeen_ = true;
          if (!empty) ++depth_;
        }
        return std::nullopt;
      }
    }
    return std::nullopt;  // an unclosed tag: the parser names it
  }

  std::string_view text_;
  size_t i_ = 0;
  // Elements open at the current position; 0 means outside the root.
  int depth_ = 0;
  bool rootSeen_ = false;
};
}  // namespace

std::optional<std::string> XmlLexicalFault(std::string_view text) {
  if (auto fault = EncodingFault(text)) return fault;
  return MarkupScanner(text).Fault();
}
