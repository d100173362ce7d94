#pragma once
// Stacks rectangles of an image into a smaller staging image of the same pixel format: the window
// presenter hands the display server its own copy of what changed, so the renderer may draw the
// next frame while the server still reads the last one, and the copy needs only the rows of the
// changed rectangles, not a second window of pixels.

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

// A rectangle of the image and the first row of the staging image that holds its copy (from the
// staging image's left edge).
struct StagedRect {
  PixelRect rect;
  int stagedRow = 0;
  bool operator==(const StagedRect&) const = default;
};

// Copies each of `rects`, clipped to `from`, into `staging` at its left edge, one under the other,
// and says where each went (rectangles with nothing inside `from` are left out). Nothing is copied
// and nullopt returned when they do not fit: more rows than `staging` has, or wider than it.
std::optional<std::vector<StagedRect>> StackPixelRects(const PixelPlane& from,
                                                       const PixelPlane& staging,
                                                       const std::vector<PixelRect>& rects);
