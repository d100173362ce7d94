#pragma once
// Packs rectangles of an image into a smaller run of staging bytes of the same pixel format: the
// window presenter hands the display server its own copy of what changed, so the renderer may
// draw the next frame while the server still reads the last one. Each copy holds only its own
// rectangle's pixels, row after row, so the staging bytes take as many changed pixels as they
// have room for, whatever their shape (a square far from others costs its square, not whole
// rows of the window).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/pixel_rect.h"

struct PixelPlane {
  uint8_t* pixels = nullptr;
  int pitch = 0;  // bytes from one row to the next
  int width = 0;
  int height = 0;
  int bytesPerPixel = 4;
};

// Room for copies: `size` bytes at `bytes`; each copy's rows are padded to whole `rowAlign`
// bytes (what the reader of the copies expects of a row).
struct StagingBytes {
  uint8_t* bytes = nullptr;
  size_t size = 0;
  int rowAlign = 4;
};

// A rectangle of the image and where its copy starts in the staging bytes (`pitch` bytes a row).
struct PackedRect {
  PixelRect rect;
  size_t offset = 0;
  int pitch = 0;
  bool operator==(const PackedRect&) const = default;
};

// Copies each of `rects`, clipped to `from`, into `staging`, one after the other, and says where
// each went (rectangles with nothing inside `from` are left out). Nothing is copied and nullopt
// returned when they do not fit.
std::optional<std::vector<PackedRect>> PackPixelRects(const PixelPlane& from,
                                                      const StagingBytes& staging,
                                                      const std::vector<PixelRect>& rects);
