#include "platform/device/pixel_rect_copy.h"

#include <cstring>

std::optional<std::vector<StagedRect>> StackPixelRects(const PixelPlane& from,
                                                       const PixelPlane& staging,
                                                       const std::vector<PixelRect>& rects) {
  const PixelRect bounds{0, 0, from.width, from.height};
  std::vector<StagedRect> staged;
  staged.reserve(rects.size());
  int rows = 0;
  for (const PixelRect& rect : rects) {
    const PixelRect clipped = rect.ClippedTo(bounds);
    if (clipped.empty()) continue;
    if (clipped.width > staging.width || rows + clipped.height > staging.height)
      return std::nullopt;
    staged.push_back({clipped, rows});
    rows += clipped.height;
  }
  for (const auto& [rect, stagedRow] : staged) {
    const size_t rowBytes = static_cast<size_t>(rect.width) * from.bytesPerPixel;
    const size_t column = static_cast<size_t>(rect.x) * from.bytesPerPixel;
    for (int y = 0; y < rect.height; ++y) {
      std::memcpy(staging.pixels + static_cast<size_t>(stagedRow + y) * staging.pitch,
                  from.pixels + static_cast<size_t>(rect.y + y) * from.pitch + column, rowBytes);
    }
  }
  return staged;
}
