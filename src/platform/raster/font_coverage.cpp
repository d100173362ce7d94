/*
 * Finds the characters a font has no glyph for. The text goes from UTF-8 to UTF-16 to whole code
 * points, each distinct one is looked up in the opened font, and the missing ones are written back
 * as UTF-8. An empty result means full coverage, while nullopt means the font could not be
 * checked.
 */
#include "platform/raster/font_coverage.h"

#include <SDL_ttf.h>

#include <set>

#include "platform/base/log.h"
#include "platform/formats/utf16.h"
#include "platform/store/file_bytes.h"

namespace {
// The code points of the text: UTF-16 units with surrogate pairs joined.
std::u32string CodePoints(std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  std::u32string points;
  for (size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() &&
                      units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
    if (pair) {
      // Each half carries 10 bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600.
      points += 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else {
      points += unit;
    }
  }
  return points;
}

// The lead byte tells the length and each later byte holds six bits: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}
}  // namespace

std::optional<std::string> MissingGlyphs(const std::string& path, std::string_view text) {
  // A FIFO under the font's name would block for good, a huge file fill memory.
  if (!MayOpenAsFile(path)) {
    debug::LogError("cannot open font " + path + ": not a regular file of a readable size");
    return std::nullopt;
  }
  // SDL_ttf counts its initialisations, so every return after this one succeeds must call TTF_Quit
  // once.
  if (TTF_Init() != 0) {
    debug::LogError(std::string("fonts unavailable: ") + TTF_GetError());
    return std::nullopt;
  }
  // The size does not affect which glyphs are found.
  TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
  if (!font) {
    debug::LogError("cannot open font " + path + ": " + TTF_GetError());
    TTF_Quit();
    return std::nullopt;
  }
  std::string missing;
  std::set<char32_t> seen;
  for (const char32_t point : CodePoints(text)) {
    if (point == U'\n' || !seen.insert(point).second) continue;
    if (TTF_GlyphIsProvided32(font, point) == 0) AppendUtf8(missing, point);
  }
  // The font must be closed while the library is still initialised.
  TTF_CloseFont(font);
  TTF_Quit();
  return missing;
}
