#pragma once
// The languages the game speaks, which one a run starts in and the player's choice of it.
// A language is in use when its texts are (texts::Use) and its font is the text renderer's
// default font; only that font is loaded.

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Language {
  const char* code;  // the catalogue is text/<code>.txt among the assets
  const char* font;  // the font among the assets that has every glyph of the catalogue
};

namespace languages {
// The key of the store under which the player's choice is kept (absent: follow the system).
inline constexpr const char* kStoreKey = "Language";
inline constexpr const char* kEnglish = "en";

// Every language, in the order the language list shows them.
std::span<const Language> All();
const Language* Find(std::string_view code);

// The name of a language in itself ("Deutsch"), from its catalogue; the code when that cannot
// be read.
std::string NativeName(const Language& language);

// The first of the system's preferred locales ("de-DE", "pt_BR", "zh-Hans-CN", most preferred
// first) that the game speaks; English when it speaks none of them.
std::string FromLocales(const std::vector<std::string>& locales);

// The language a run starts in: `forced` when given (the command line), else the player's
// choice kept in the store, else the system's; then puts it in use.
void Start(const std::string& forced);
// Puts the language `code` in use (English for a code the game does not know).
void Use(const std::string& code);
// The player picks `code` in the settings: it is put in use and kept in the store.
void Choose(const std::string& code);
}  // namespace languages
