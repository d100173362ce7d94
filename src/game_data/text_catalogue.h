#pragma once
// One language's texts, read from text/<code>.txt among the assets: a UTF-8 file of
// "key = text" lines ("#" starts a comment line; "\n" in a text is a line break). A text may hold
// placeholders such as "{level}", which texts::Format fills in.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextCatalogue {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  // The catalogue of the language `code`; nothing when its file is missing (logged).
  static std::optional<TextCatalogue> Load(const std::string& code);
  // Reads the lines of a catalogue. A line that is no "key = text", has invalid UTF-8 or repeats
  // a key is logged (with `source` and its line number) and skipped; the others are kept.
  static TextCatalogue Parse(std::string_view text, const std::string& source);
  // Where the catalogue of `code` lives among the assets.
  static std::string AssetPath(const std::string& code);

  const std::string* Find(std::string_view key) const;
  const Entries& entries() const { return entries_; }

  // The placeholders of a text ("{level}" gives "level"), in order of appearance.
  static std::vector<std::string> Placeholders(std::string_view text);

 private:
  Entries entries_;
};
