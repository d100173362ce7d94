/*
 * Trims pictures and colour blocks to a clip rectangle before passing them to the draw target, and
 * finds the texels of a rasterised image that hold a sprite's region. What ForSprite returns can
 * be passed on to Texture as its texture and source.
 */
#include "platform/ui/ui_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_rect.h"

namespace ui_draw {

void Texture(DrawTarget& target, const ::Texture& texture, ScreenRect dest, TexelRect source,
             Color tint, const ScreenRect& clip) {
  if (source.width <= 0 || source.height <= 0) {
    source = {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  }
  const ScreenRect shown = Intersect(dest, clip);
  // Slivers under half a pixel are dropped, and the test on dest protects the divisions below.
  if (shown.width < 0.5f || shown.height < 0.5f || dest.width <= 0 || dest.height <= 0) return;
  // If 50 texels span a dest 100 pixels wide, the ratio is 0.5: clipping 20 pixels off the left
  // moves the source by 10 texels and leaves 40, so the picture is cut rather than squeezed.
  const float texelsPerPixelX = source.width / dest.width;
  const float texelsPerPixelY = source.height / dest.height;
  TextureQuad quad;
  quad.position = {shown.x, shown.y};
  quad.size = {shown.width, shown.height};
  quad.pivot = {0, 0};
  quad.source = {source.x + (shown.x - dest.x) * texelsPerPixelX,
                 source.y + (shown.y - dest.y) * texelsPerPixelY, shown.width * texelsPerPixelX,
                 shown.height * texelsPerPixelY};
  quad.tint = tint;
  target.DrawTexture(texture, quad);
}

void Fill(DrawTarget& target, const ScreenRect& dest, Color color, const ScreenRect& clip) {
  const ScreenRect shown = Intersect(dest, clip);
  if (shown.width > 0 && shown.height > 0) target.FillRect(shown, color);
}

SpriteTexels ForSprite(DrawTarget& target, const Sprite& sprite, Vec2 drawnSize) {
  const TexelRect region = sprite.region();
  if (region.width <= 0 || region.height <= 0) return {};
  // The whole image is rasterised at the density the region is drawn with.
  const float densityX = drawnSize.x / region.width;
  const float densityY = drawnSize.y / region.height;
  // The larger density keeps both axes sharp: a 50 by 50 region drawn 100 by 200 gives 4, so an
  // image 200 wide is requested 800 wide.
  const float density = std::max(densityX, densityY);
  const int width = std::max(1, static_cast<int>(std::ceil(sprite.imageSize().x * density)));
  const ::Texture& texture = target.ImageTexture(sprite.texturePath(), width);
  // Measured from the returned texture, so the region still matches if its size differs from the
  // request.
  const float sx = static_cast<float>(texture.width()) / sprite.imageSize().x;
  const float sy = static_cast<float>(texture.height()) / sprite.imageSize().y;
  return {&texture, {region.x * sx, region.y * sy, region.width * sx, region.height * sy}};
}

}  // namespace ui_draw
