#pragma once
// Drawing helpers for the interface: axis-aligned pictures and colour blocks cut to a clip
// rectangle (the viewport of a scroll area), by trimming the screen area and the texels alike.

#include "platform/render/draw_target.h"

namespace ui_draw {
// `source` are texels of `texture`; an empty source means the whole texture.
void Texture(DrawTarget& target, const ::Texture& texture, ScreenRect dest, TexelRect source,
             Color tint, const ScreenRect& clip);
void Fill(DrawTarget& target, const ScreenRect& dest, Color color, const ScreenRect& clip);
// The texture of a sprite's image for drawing its region at `drawnSize` pixels, and the texels
// of that texture that hold the region.
struct SpriteTexels {
  const ::Texture* texture = nullptr;
  TexelRect region;
};
SpriteTexels ForSprite(DrawTarget& target, const Sprite& sprite, Vec2 drawnSize);
}  // namespace ui_draw
