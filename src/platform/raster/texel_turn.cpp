#include "platform/raster/texel_turn.h"

#include <algorithm>
#include <cmath>

// The arithmetic below follows SDL 2's software renderer step by step (the size of the turned
// box from its turned corners, 16.16 fixed-point steps through the source, the interpolation of
// each channel), so that every texel comes out the same.
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kHalf = 1 << 15;  // a half in 16.16 fixed point

// The box of whole pixels, relative to the picture's top-left, that the turned picture's texel
// centres fall in.
struct Box {
  int x, y, width, height;
};

Box TurnedBox(int width, int height, double sine, double cosine, double cx, double cy) {
  double lo[2] = {1e300, 1e300};
  double hi[2] = {-1e300, -1e300};
  for (const double sx : {0.5, width - 0.5}) {
    for (const double sy : {0.5, height - 0.5}) {
      const double x = cosine * (sx - cx) - sine * (sy - cy) + cx;
      const double y = sine * (sx - cx) + cosine * (sy - cy) + cy;
      lo[0] = std::min(lo[0], x);
      lo[1] = std::min(lo[1], y);
      hi[0] = std::max(hi[0], x);
      hi[1] = std::max(hi[1], y);
    }
  }
  const int x0 = static_cast<int>(std::floor(lo[0]));
  const int y0 = static_cast<int>(std::floor(lo[1]));
  return {x0, y0, static_cast<int>(std::ceil(hi[0])) - x0, static_cast<int>(std::ceil(hi[1])) - y0};
}

// One 8-bit channel (at `kShift`) between two texels, `t` of 65536 of the way.
template <int kShift>
int Between(uint32_t a, uint32_t b, int t) {
  const int from = static_cast<int>((a >> kShift) & 0xFF);
  const int to = static_cast<int>((b >> kShift) & 0xFF);
  return ((((to - from) * t) >> 16) + from) & 0xFF;
}

// One channel of the bilinear texel between four texels.
template <int kShift>
uint32_t Channel(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
  const int top = Between<kShift>(c00, c01, ex);
  const int bottom = Between<kShift>(c10, c11, ex);
  return (static_cast<uint32_t>((((bottom - top) * ey) >> 16) + top) & 0xFF) << kShift;
}

// The bilinear texel at 16.16 source position (sx, sy), whose texel and the ones right and below
// are inside the picture.
uint32_t Bilinear(const uint32_t* texels, int width, int sx, int sy) {
  const uint32_t* p = texels + static_cast<long>(sy >> 16) * width + (sx >> 16);
  const uint32_t c00 = p[0];
  const uint32_t c01 = p[1];
  const uint32_t c10 = p[width];
  const uint32_t c11 = p[width + 1];
  if ((c00 | c01 | c10 | c11) == 0) return 0;  // clear between clear texels (round pictures)
  const int ex = sx & 0xFFFF;
  const int ey = sy & 0xFFFF;
  return Channel<0>(c00, c01, c10, c11, ex, ey) | Channel<8>(c00, c01, c10, c11, ex, ey) |
         Channel<16>(c00, c01, c10, c11, ex, ey) | Channel<24>(c00, c01, c10, c11, ex, ey);
}
}  // namespace

bool TurnsLikeSdl(double degrees) {
  return static_cast<int>(degrees / 90) != degrees / 90;
}

void TurnTexels(const uint32_t* texels, int width, int height, const TexelTurn& turn, int originX,
                int originY, uint32_t* out, int outWidth, int outHeight) {
  const double radians = turn.degrees * (kPi / 180.0);
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  const double cx = turn.centerX;
  const double cy = turn.centerY;
  const Box box = TurnedBox(width, height, sine, cosine, cx, cy);
  // Steps through the source for each pixel to the right: SDL turns the other way round.
  const int isin = static_cast<int>(-sine * 65536.0);
  const int icos = static_cast<int>(cosine * 65536.0);
  const int fixedX = static_cast<int>(cx * 65536.0);
  const int fixedY = static_cast<int>(cy * 65536.0);
  // Only the box's pixels that land in `out`.
  const int left = originX + box.x;
  const int top = originY + box.y;
  const int firstX = std::max(0, -left);
  const int endX = std::min(box.width, outWidth - left);
  const int firstY = std::max(0, -top);
  const int endY = std::min(box.height, outHeight - top);
  for (int y = firstY; y < endY; ++y) {
    const double fromX = box.x + 0.5 - cx;
    const double fromY = box.y + y + 0.5 - cy;
    int sx = static_cast<int>((icos * fromX - isin * fromY) + fixedX - kHalf) + firstX * icos;
    int sy = static_cast<int>((isin * fromX + icos * fromY) + fixedY - kHalf) + firstX * isin;
    uint32_t* row = out + static_cast<long>(top + y) * outWidth + left;
    for (int x = firstX; x < endX; ++x, sx += icos, sy += isin) {
      const int tx = sx >> 16;
      const int ty = sy >> 16;
      if (turn.smooth) {
        if (tx > -1 && ty > -1 && tx < width - 1 && ty < height - 1)
          row[x] = Bilinear(texels, width, sx, sy);
      } else if (static_cast<unsigned>(tx) < static_cast<unsigned>(width) &&
                 static_cast<unsigned>(ty) < static_cast<unsigned>(height)) {
        row[x] = texels[static_cast<long>(ty) * width + tx];
      }
    }
  }
}
