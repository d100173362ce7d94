/*
 * Works out where a partly filled picture goes on the screen and which part of it shows. Layout
 * first fits the rectangle to the picture's shape if asked, then trims the screen side and the
 * texture range by the same share, so the picture is cut and not squeezed.
 */
#include "platform/image.h"

#include <algorithm>

namespace {
ScreenRect FitKeepingAspect(const ScreenRect& rect, Vec2 pictureSize) {
  if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float scale = std::min(rect.width / pictureSize.x, rect.height / pictureSize.y);
  const float w = pictureSize.x * scale;
  const float h = pictureSize.y * scale;
  return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}
}  // namespace

Image::Quad Image::Layout(const ScreenRect& rect, Vec2 pictureSize, FillMethod method,
                          float amount, bool fromEnd, bool preserveAspect) {
  Quad quad{preserveAspect ? FitKeepingAspect(rect, pictureSize) : rect};
  const float f = math::Clamp01(amount);
  if (method == FillMethod::kHorizontal) {
    // With a width of 100 and f of 0.25, cut is 75; from the end, x moves by 75 and u0 becomes
    // 0.75.
    const float cut = quad.screen.width * (1 - f);
    if (fromEnd) {
      quad.screen.x += cut;
      quad.u0 = 1 - f;
    } else {
      quad.u1 = f;
    }
    quad.screen.width -= cut;
  } else if (method == FillMethod::kVertical) {
    // Screen y grows downwards: filling from the bottom keeps the lower part of the picture.
    const float cut = quad.screen.height * (1 - f);
    if (fromEnd) {
      quad.v1 = f;
    } else {
      quad.screen.y += cut;
      quad.v0 = 1 - f;
    }
    quad.screen.height -= cut;
  }
  return quad;
}
