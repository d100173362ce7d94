#include "game_data/languages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "game_data/text_catalogue.h"
#include "game_data/texts.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/raster/text_renderer.h"
#include "platform/store/key_value_store.h"

namespace languages {
namespace {
constexpr const char* kLatinFont = "fonts/latin.ttf";  // Latin and Cyrillic

constexpr std::array<Language, 12> kLanguages = {{
    {"en", kLatinFont},
    {"de", kLatinFont},
    {"fr", kLatinFont},
    {"es", kLatinFont},
    {"pt-BR", kLatinFont},
    {"it", kLatinFont},
    {"ru", kLatinFont},
    {"tr", kLatinFont},
    {"id", kLatinFont},
    {"ja", "fonts/ja.otf"},
    {"zh-Hans", "fonts/zh-Hans.otf"},
    {"ko", "fonts/ko.otf"},
}};

// The parts of a locale, lower case: "zh_Hant_TW" gives {"zh", "hant", "tw"}.
std::vector<std::string> Parts(const std::string& locale) {
  std::vector<std::string> parts(1);
  for (const char c : locale) {
    if (c == '-' || c == '_') {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return parts;
}

bool Has(const std::vector<std::string>& parts, std::string_view part) {
  return std::find(parts.begin() + 1, parts.end(), part) != parts.end();
}

// Our language for one locale, or nothing. Portuguese is Brazilian Portuguese; Chinese written in
// traditional characters (Taiwan, Hong Kong, Macao) has no catalogue and is skipped; "in" is the
// old code of Indonesian that some systems still report.
const char* Match(const std::string& locale) {
  const std::vector<std::string> parts = Parts(locale);
  const std::string& language = parts.front();
  if (language == "pt") return "pt-BR";
  if (language == "in") return "id";
  if (language == "zh") {
    const bool traditional =
        Has(parts, "hant") || Has(parts, "tw") || Has(parts, "hk") || Has(parts, "mo");
    return traditional && !Has(parts, "hans") ? nullptr : "zh-Hans";
  }
  const Language* known = Find(language);
  return known ? known->code : nullptr;
}
}  // namespace

std::span<const Language> All() {
  return kLanguages;
}

const Language* Find(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (code == language.code) return &language;
  }
  return nullptr;
}

std::string NativeName(const Language& language) {
  const std::optional<TextCatalogue> catalogue = TextCatalogue::Load(language.code);
  const std::string* name = catalogue ? catalogue->Find("language.name") : nullptr;
  return name ? *name : language.code;
}

std::string FromLocales(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales) {
    if (const char* code = Match(locale)) return code;
  }
  return kEnglish;
}

void Start(const std::string& forced) {
  if (!forced.empty()) return Use(forced);
  const std::string chosen = KeyValueStore::instance().GetString(kStoreKey);
  if (!chosen.empty() && Find(chosen)) return Use(chosen);
  if (!chosen.empty())
    debug::LogWarning("the stored language " + debug::Shortened(chosen) + " is unknown");
  Use(FromLocales(Device::PreferredLocales()));
}

void Use(const std::string& code) {
  const Language* language = Find(code);
  if (!language) {
    debug::LogWarning("unknown language " + debug::Shortened(code) + ": English is used");
    language = Find(kEnglish);
  }
  texts::Use(language->code);
  // A catalogue that cannot be read leaves English in use, with English's font.
  TextRenderer::DefaultFont(Find(texts::language())->font);
  debug::Log("language: " + texts::language());
}

void Choose(const std::string& code) {
  Use(code);
  KeyValueStore& store = KeyValueStore::instance();
  store.SetString(kStoreKey, texts::language());
  if (!store.Flush()) debug::LogWarning("the language choice is not saved yet");
}
}  // namespace languages
