/*
 * Turns a language's text asset into a key-to-text map and looks texts up in it. Load fetches the
 * asset and hands it to Parse, which takes it line by line: trim, pass over blanks and comments,
 * split, check, store. A bad line costs only itself, so Parse returns a catalogue even when no
 * line was good, then an empty one.
 */
#include "game_data/text_catalogue.h"

#include <sstream>
#include <utility>

#include "platform/base/log.h"
#include "platform/formats/utf16.h"
#include "platform/store/text_asset.h"

namespace {
// The result is a view into the argument and lives no longer than that text. Dropping "\r" makes
// files with CRLF line ends read the same, since getline leaves it on the line.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// "\n" in a catalogue stands for a line break; every other character is kept as written.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound check keeps a lone backslash at the very end as it was written.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool ValidUtf8(std::string_view text) {
  return Utf8ToUtf16(text).find(u'\uFFFD') == std::u16string::npos;
}
}  // namespace

std::string TextCatalogue::AssetPath(const std::string& code) {
  return "text/" + code + ".txt";
}

std::optional<TextCatalogue> TextCatalogue::Load(const std::string& code) {
  const std::optional<std::string> text = TextAsset::Load(AssetPath(code));
  if (!text) return std::nullopt;
  return Parse(*text, AssetPath(code));
}

TextCatalogue TextCatalogue::Parse(std::string_view text, const std::string& source) {
  TextCatalogue catalogue;
  std::istringstream lines{std::string(text)};
  std::string raw;
  for (int lineNumber = 1; std::getline(lines, raw); ++lineNumber) {
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = source + " line " + std::to_string(lineNumber);
    // The first "=" splits the line: "a = b = c" has the key "a" and the text "b = c".
    const size_t equals = line.find('=');
    const std::string_view key = Trimmed(line.substr(0, equals));
    // Without a "=" the key above is the whole line, and equals + 1 would wrap to 0, so this case
    // must be caught before the text is cut out.
    if (equals == std::string_view::npos || key.empty()) {
      debug::LogWarning(where + " is no \"key = text\": skipped");
    } else if (!ValidUtf8(line)) {
      debug::LogWarning(where + " is not UTF-8: skipped");
    } else if (!catalogue.entries_.emplace(key, WithLineBreaks(Trimmed(line.substr(equals + 1))))
                    .second) {
      // emplace has left the existing entry alone, so the first line of a key wins.
      debug::LogWarning(where + " repeats the key " + std::string(key) + ": skipped");
    }
  }
  return catalogue;
}

const std::string* TextCatalogue::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> TextCatalogue::Placeholders(std::string_view text) {
  std::vector<std::string> names;
  std::optional<std::string> name;  // being read, after a '{'
  // A second "{" starts the name afresh, so "{a{b}" gives only "b"; a name that is never closed is
  // dropped.
  for (const char c : text) {
    if (c == '{') {
      name.emplace();
    } else if (c == '}' && name) {
      names.push_back(std::move(*name));
      name.reset();
    } else if (name) {
      *name += c;
    }
  }
  return names;
}
