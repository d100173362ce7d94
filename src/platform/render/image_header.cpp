/*
 * Finds picture sizes from header data without decoding pixels. ReadSize chooses SVG or PNG by
 * file extension and loads only a head of limited length, while the JPEG functions work on bytes
 * the caller already has. An SVG goes from its root tag to a map of attributes, then to lengths
 * and the viewBox; a PNG is read at fixed offsets; a JPEG is walked segment by segment. Sizes that
 * cannot be determined come back as nothing.
 */
#include "platform/render/image_header.h"

#include <cstdint>
#include <map>

#include "platform/formats/number_text.h"
#include "platform/store/file_bytes.h"

namespace image_header {
namespace {
// The root element is near the start; comments or a long XML prologue rarely exceed this.
constexpr size_t kSvgHeadBytes = 16 * 1024;
// Signature (8), chunk length (4), chunk type (4), width (4) and height (4) make 24 bytes.
constexpr size_t kPngHeadBytes = 24;

// A file that cannot be read becomes an empty string, in which the parsers find no size.
std::string ReadHead(const std::string& path, size_t bytes) {
  return ReadFileBytes(path, bytes).value_or(std::string());
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the root <svg tag starts (comments skipped), or npos.
size_t SvgRootStart(std::string_view doc) {
  for (size_t at = doc.find('<'); at != std::string_view::npos; at = doc.find('<', at + 1)) {
    if (doc.substr(at, 4) == "<!--") {
      // An unclosed comment ends the search, so a tag inside a comment is not taken for the root.
      at = doc.find("-->", at);
      if (at == std::string_view::npos) break;
      continue;
    }
    // The tag name must end here, so a longer name that merely starts with "svg" is passed over.
    const size_t after = at + 4;
    if (doc.substr(at, 4) == "<svg" && after < doc.size() &&
        (IsSpace(doc[after]) || doc[after] == '>' || doc[after] == '/')) {
      return at;
    }
  }
  return std::string_view::npos;
}

// The attributes of the root <svg ...> tag, by name.
std::map<std::string, std::string> SvgRootAttributes(std::string_view doc) {
  std::map<std::string, std::string> attributes;
  const size_t at = SvgRootStart(doc);
  if (at == std::string_view::npos) return attributes;
  size_t i = at + 4;
  // Each round reads one name and, after '=', one quoted value. A '>' inside quotes does not end
  // the tag, because the index jumps straight to the closing quote.
  while (i < doc.size() && doc[i] != '>') {
    while (i < doc.size() && IsSpace(doc[i])) ++i;
    const size_t nameStart = i;
    while (i < doc.size() && doc[i] != '=' && doc[i] != '>' && !IsSpace(doc[i])) ++i;
    std::string name(doc.substr(nameStart, i - nameStart));
    while (i < doc.size() && IsSpace(doc[i])) ++i;
    if (i >= doc.size() || doc[i] != '=') {
      if (name.empty() && i < doc.size() && doc[i] != '>') ++i;  // a stray '/' or similar
      continue;
    }
    ++i;
    while (i < doc.size() && IsSpace(doc[i])) ++i;
    // An unquoted or unclosed value stops the parsing; the attributes read before it are kept.
    if (i >= doc.size() || (doc[i] != '"' && doc[i] != '\'')) break;
    const char quote = doc[i++];
    const size_t valueEnd = doc.find(quote, i);
    if (valueEnd == std::string_view::npos) break;
    attributes[name] = std::string(doc.substr(i, valueEnd - i));
    i = valueEnd + 1;
  }
  return attributes;
}

// Parses a number at the start of `text`; advances past it.
std::optional<float> ParseNumber(std::string_view& text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
  return ParseFloatPrefix(text);
}

// A length in pixels: a plain number or one in "px". Other units (%, em, mm...) give nothing, so
// the viewBox decides.
std::optional<float> ParsePixelLength(const std::string& value) {
  std::string_view text(value);
  const auto number = ParseNumber(text);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (!number || *number <= 0 || !(text.empty() || text == "px")) return std::nullopt;
  return number;
}

// The four numbers are left, top, width and height, so "0 0 24 12" gives 24 x 12. Both sizes must
// be positive because SvgSize divides by them.
std::optional<Vec2> ParseViewBoxSize(const std::string& value) {
  std::string_view text(value);
  float parts[4];
  for (float& part : parts) {
    const auto number = ParseNumber(text);
    if (!number) return std::nullopt;
    part = *number;
  }
  if (parts[2] <= 0 || parts[3] <= 0) return std::nullopt;
  return Vec2{parts[2], parts[3]};
}

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  // Without the cast, a byte of 0x80 or more could be sign-extended and overwrite the higher bits.
  // The bytes 00 00 01 2C give 1 * 256 + 44 = 300.
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Whether `text` ends with the lower-case `suffix`, ignoring case.
bool EndsWith(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const char c = text[text.size() - suffix.size() + i];
    // Setting bit 0x20 turns 'S' (0x53) into 's' (0x73) and leaves '.' (0x2E) as it is, since it
    // already has that bit.
    if (static_cast<char>(c | 0x20) != suffix[i]) return false;
  }
  return true;
}
}  // namespace

bool IsSvgPath(const std::string& path) {
  return EndsWith(path, ".svg");
}

std::optional<Vec2> SvgSize(std::string_view document) {
  const auto attributes = SvgRootAttributes(document);
  const auto text = [&](const char* name) {
    const auto it = attributes.find(name);
    return it == attributes.end() ? std::string() : it->second;
  };
  const auto width = ParsePixelLength(text("width"));
  const auto height = ParsePixelLength(text("height"));
  const auto viewBox = ParseViewBoxSize(text("viewBox"));
  // Two explicit lengths win over the viewBox, even if their shape differs.
  if (width && height) return Vec2{*width, *height};
  if (!viewBox) return std::nullopt;
  // One length given: the other follows the viewBox's shape.
  if (width) return Vec2{*width, *width * viewBox->y / viewBox->x};
  // A height of 50 with a viewBox of 200 x 100 gives a width of 50 * 200 / 100 = 100.
  if (height) return Vec2{*height * viewBox->x / viewBox->y, *height};
  return viewBox;
}

std::optional<Vec2> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < kPngHeadBytes || bytes.substr(0, 8) != kSignature ||
      bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const uint32_t w = BigEndian32(bytes, 16);
  const uint32_t h = BigEndian32(bytes, 20);
  // A float holds every whole number up to 2^24 exactly, so the conversion below loses nothing.
  if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> JpegSize(std::string_view bytes) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  auto be16 = [&](size_t i) { return static_cast<uint32_t>(byte(i) << 8 | byte(i + 1)); };
  if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
  size_t pos = 2;
  // Four bytes cover a marker and the length after it, so both can be read without passing the
  // end.
  while (pos + 4 <= bytes.size()) {
    if (byte(pos) != 0xFF) return std::nullopt;
    const uint8_t marker = byte(pos + 1);
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    // The three excluded markers lie within the range but carry Huffman tables, a reserved
    // extension and arithmetic coding settings, not a frame size.
    const bool frameHeader =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frameHeader) {
      // Marker (2), length (2), sample precision (1), height (2) and width (2) make nine bytes,
      // with the height first.
      if (pos + 9 > bytes.size()) return std::nullopt;
      const uint32_t h = be16(pos + 5);
      const uint32_t w = be16(pos + 7);
      if (w == 0 || h == 0) return std::nullopt;
      return Vec2{static_cast<float>(w), static_cast<float>(h)};
    }
    const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    // A segment's length counts its own two bytes but not the marker, so a length of 16 moves on
    // by 18. Standalone markers have no length field.
    pos += standalone ? 2 : 2 + be16(pos + 2);
  }
  return std::nullopt;
}

namespace {
// Past the entropy-coded data that follows a scan header: to the next marker that is not a
// stuffed zero, a restart marker or fill.
size_t SkipScanData(std::string_view bytes, size_t pos) {
  while (pos + 1 < bytes.size()) {
    if (static_cast<uint8_t>(bytes[pos]) != 0xFF) {
      ++pos;
      continue;
    }
    const auto next = static_cast<uint8_t>(bytes[pos + 1]);
    if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return pos;
    // After a fill byte only one step is taken, because the second 0xFF may itself begin a marker.
    pos += next == 0xFF ? 1 : 2;
  }
  return bytes.size();
}
}  // namespace

int JpegScanCount(std::string_view bytes) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return 0;
  int scans = 0;
  size_t pos = 2;
  while (pos + 4 <= bytes.size() && byte(pos) == 0xFF) {
    const uint8_t marker = byte(pos + 1);
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == 0xD9) break;  // end of the picture
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
      pos += 2;
      continue;
    }
    const size_t length = static_cast<size_t>(byte(pos + 2)) << 8 | byte(pos + 3);
    // The length includes its own two bytes, so a smaller value means damage.
    if (length < 2) break;
    pos += 2 + length;
    if (marker == 0xDA) {
      ++scans;
      // The coded data after a scan header has no length field, so its end has to be searched for.
      // If the file stops early, the position becomes the end of the bytes and the scan still
      // counts.
      pos = SkipScanData(bytes, pos);
    }
  }
  return scans;
}

// The extension alone decides; with any other extension the file is not opened.
std::optional<Vec2> ReadSize(const std::string& path) {
  if (IsSvgPath(path)) return SvgSize(ReadHead(path, kSvgHeadBytes));
  if (EndsWith(path, ".png")) return PngSize(ReadHead(path, kPngHeadBytes));
  return std::nullopt;
}
}  // namespace image_header
