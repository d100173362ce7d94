#pragma once
// Which characters of a text a font file can draw: for checking that a language's texts and its
// font belong together.

#include <optional>
#include <string>
#include <string_view>

// The characters of the UTF-8 `text` (line breaks aside) that the font file at `path` has no
// glyph for, each once, in order of appearance (as UTF-8); nothing when the font cannot be opened.
std::optional<std::string> MissingGlyphs(const std::string& path, std::string_view text);
