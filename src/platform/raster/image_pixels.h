#pragma once
// Decodes an image file (PNG, SVG at its own size, and the other formats SDL_image reads) into
// plain RGBA pixels, e.g. to check a saved screenshot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // 4 bytes per pixel (R, G, B, A), rows top to bottom

  // The pixel at (x, y) as a colour with channels 0..1.
  Color At(int x, int y) const;
};

// Nothing (logged) when the file cannot be read or decoded.
std::optional<RgbaImage> DecodeImageFile(const std::string& path);
