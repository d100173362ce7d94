#pragma once
// The texts the player sees, in the language in use: every label, title and button takes its
// text from here by key (see TextCatalogue for the files). The log stays English.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace texts {
// The text of `key` in the language in use; the English text where that language lacks it, and
// the key itself where English lacks it too (logged once per key).
const std::string& Get(std::string_view key);
// The text of `key` with each "{name}" replaced by the value given for it.
std::string Format(std::string_view key,
                   std::initializer_list<std::pair<std::string_view, std::string>> values);

// Puts the texts of the language `code` in use over English; English alone when its catalogue
// cannot be read (logged). English is read (again) by the first Get after a Use, or without one.
void Use(const std::string& code);
// The code of the language in use ("en" until Use says otherwise).
const std::string& language();
}  // namespace texts
