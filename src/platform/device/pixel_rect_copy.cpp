/*
 * Plans first and copies second: one pass clips the rectangles and assigns offsets, the other
 * moves the pixels, so running out of room is noticed before any staging byte is written.
 */
#include "platform/device/pixel_rect_copy.h"

#include <cstring>

std::optional<std::vector<PackedRect>> PackPixelRects(const PixelPlane& from,
                                                      const StagingBytes& staging,
                                                      const std::vector<PixelRect>& rects) {
  const PixelRect bounds{0, 0, from.width, from.height};
  const size_t align = staging.rowAlign > 0 ? static_cast<size_t>(staging.rowAlign) : 1;
  std::vector<PackedRect> packed;
  packed.reserve(rects.size());
  size_t used = 0;
  for (const PixelRect& rect : rects) {
    const PixelRect clipped = rect.ClippedTo(bounds);
    if (clipped.empty()) continue;
    const size_t rowBytes = static_cast<size_t>(clipped.width) * from.bytesPerPixel;
    // Rounds up to a multiple of align: three 4-byte pixels with align 8 give (12 + 7) / 8 * 8 =
    // 16.
    const size_t pitch = (rowBytes + align - 1) / align * align;
    const size_t bytes = pitch * static_cast<size_t>(clipped.height);
    // used never exceeds staging.size, so this subtraction cannot wrap, while adding bytes to used
    // could.
    if (bytes > staging.size - used) return std::nullopt;
    packed.push_back({clipped, used, static_cast<int>(pitch)});
    used += bytes;
  }
  for (const auto& [rect, offset, pitch] : packed) {
    const size_t rowBytes = static_cast<size_t>(rect.width) * from.bytesPerPixel;
    const size_t column = static_cast<size_t>(rect.x) * from.bytesPerPixel;
    for (int y = 0; y < rect.height; ++y) {
      std::memcpy(staging.bytes + offset + static_cast<size_t>(y) * pitch,
                  from.pixels + static_cast<size_t>(rect.y + y) * from.pitch + column, rowBytes);
    }
  }
  return packed;
}
