/*
 * Works out which part of the screen an image covers and which part of its picture shows there,
 * then draws it. Layout fits the whole picture first, then cuts the rectangle and the u/v range by
 * the same fraction, so a partial fill crops the picture and does not squeeze it.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/sprite.h"
#include "platform/ui/ui_draw.h"

namespace {
ScreenRect FitKeepingAspect(const ScreenRect& rect, Vec2 pictureSize) {
  if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // A 200 x 100 picture in a 300 x 300 rectangle gets min(1.5, 3) = 1.5: it is drawn 300 x 150,
  // with 75 free above and below.
  const float scale = std::min(rect.width / pictureSize.x, rect.height / pictureSize.y);
  const float w = pictureSize.x * scale;
  const float h = pictureSize.y * scale;
  return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}
}  // namespace

Image::Quad Image::Layout(const ScreenRect& rect, Vec2 pictureSize, FillMethod method, float amount,
                          bool fromEnd, bool preserveAspect) {
  Quad quad{preserveAspect ? FitKeepingAspect(rect, pictureSize) : rect};
  const float f = math::Clamp01(amount);
  if (method == FillMethod::kHorizontal) {
    // A width of 200 filled to 0.25 has a cut of 150. From the left, 50 remain with u 0..0.25;
    // from the end, x moves right by 150 and u is 0.75..1.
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

namespace {
Vec2 PictureSize(const Sprite* sprite, const ScreenRect& rect) {
  // Taking the rectangle's own size makes preserveAspect change nothing for a plain block.
  if (!sprite) return {rect.width, rect.height};
  return {sprite->region().width, sprite->region().height};
}
}  // namespace

Image::Quad Image::layout() const {
  const ScreenRect area = rect().screenRect();
  return Layout(area, PictureSize(sprite_, area), fillMethod_, fillAmount_, fillFromEnd_,
                preserveAspect_);
}

void Image::Draw(DrawTarget& target, const ScreenRect& clip) {
  const Quad quad = layout();
  if (!sprite_) {
    ui_draw::Fill(target, quad.screen, drawColor(), clip);
    return;
  }
  // Texels for the whole picture at the size it is drawn, before the fill cuts it.
  const ScreenRect area = rect().screenRect();
  const Quad whole =
      Layout(area, PictureSize(sprite_, area), FillMethod::kNone, 1, false, preserveAspect_);
  const ui_draw::SpriteTexels texels =
      ui_draw::ForSprite(target, *sprite_, {whole.screen.width, whole.screen.height});
  if (!texels.texture) return;
  const TexelRect& r = texels.region;
  // The u/v fractions are relative to the sprite's region, so they are scaled by its size and
  // shifted by its corner.
  const TexelRect shown{r.x + quad.u0 * r.width, r.y + quad.v0 * r.height,
                        (quad.u1 - quad.u0) * r.width, (quad.v1 - quad.v0) * r.height};
  ui_draw::Texture(target, *texels.texture, quad.screen, shown, drawColor(), clip);
}
