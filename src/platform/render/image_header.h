#pragma once
// Reads the size of an image from the start of its file, without decoding it: the width and
// height (or viewBox) of an SVG's root element, or the IHDR of a PNG.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace image_header {
// Whether the path names an SVG file (by its extension).
bool IsSvgPath(const std::string& path);
// Size in texels of the image file at `path`, or nothing if it cannot be read.
std::optional<Vec2> ReadSize(const std::string& path);
// Size of an SVG document from its root element's attributes.
std::optional<Vec2> SvgSize(std::string_view document);
// Size of a PNG from its first bytes (signature and IHDR chunk).
std::optional<Vec2> PngSize(std::string_view bytes);
// Size of a JPEG from its bytes (the first frame header), or nothing if it has none.
std::optional<Vec2> JpegSize(std::string_view bytes);
// The scans (start-of-scan segments) of a JPEG, counted up to its end or the first damage. A
// progressive decoder passes over the whole picture once per scan.
int JpegScanCount(std::string_view bytes);
}  // namespace image_header
