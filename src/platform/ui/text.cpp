/*
 * Draws a label by rendering its string at the canvas scale, rendering it again smaller until it
 * fits the rectangle, and then placing the result by the alignment. Draw takes each smaller size
 * from FittedPixelSize and the corner from Place. An outline is a second rendering drawn beneath
 * the glyphs.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw.h"

Vec2 Text::Place(const ScreenRect& rect, Vec2 size, TextAlignment alignment) {
  // Relies on the enum listing three columns per row: kLowerCenter is 7, so 7 % 3 = 1 gives column
  // 0.5 and 7 / 3 = 2 gives row 1. Reordering TextAlignment would break this.
  const int index = static_cast<int>(alignment);
  const float column = static_cast<float>(index % 3) / 2;  // 0 left, 0.5 centre, 1 right
  const float row = static_cast<float>(index / 3) / 2;     // 0 top, 0.5 middle, 1 bottom
  return {rect.x + (rect.width - size.x) * column, rect.y + (rect.height - size.y) * row};
}

int Text::FittedPixelSize(int pixelSize, Vec2 rendered, int lines, Vec2 room) {
  // Without room or a measurable rendering the size stays as it is, which also keeps the width
  // division below away from zero.
  if (room.x <= 0 || room.y <= 0 || rendered.x <= 0) return pixelSize;
  const float byWidth = room.x / rendered.x;
  // Two lines at 40 pixels in a room 60 high give 60 / 80 = 0.75, so the size becomes 30 unless
  // the width asks for less.
  const float byHeight = room.y / (static_cast<float>(lines) * static_cast<float>(pixelSize));
  const float factor = std::min(byWidth, byHeight);
  if (factor >= 1) return pixelSize;
  return std::max(1, static_cast<int>(std::floor(static_cast<float>(pixelSize) * factor)));
}

void Text::Draw(DrawTarget& target, const ScreenRect& clip) {
  TextRenderer* renderer = TextRenderer::instance();
  if (text_.empty() || !renderer) return;
  const float canvasScale = Canvas::scaleFactor();
  const int outlinePixels = static_cast<int>(std::lround(outlineWidth_ * canvasScale));
  // Rendered at the canvas scale; the widget's own scale (a pulse) stretches the rendering.
  const UiRect::Frame frame = rect().frame();
  const Vec2 scale{std::fabs(frame.scale.x), std::fabs(frame.scale.y)};
  const ScreenRect area = rect().screenRect();
  // Dividing the widget's scale out again gives the room in pixels of the unstretched rendering,
  // so a pulse does not change the fitted size.
  const Vec2 room{scale.x > 0 ? area.width / scale.x : 0, scale.y > 0 ? area.height / scale.y : 0};
  const int lines = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));

  int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * canvasScale));
  const Texture* glyphs = renderer->Get(target, {text_, pixelSize, 0, font_});
  // Glyph widths do not shrink exactly in proportion (hinting), so a second try may be needed.
  for (int attempt = 0; glyphs && attempt < 3; ++attempt) {
    // The glyphs are measured without their outline, so its thickness is added here for the left
    // and right sides.
    const Vec2 rendered{static_cast<float>(glyphs->width() + 2 * outlinePixels),
                        static_cast<float>(glyphs->height())};
    const int fitted = FittedPixelSize(pixelSize, rendered, lines, room);
    if (fitted == pixelSize) break;
    pixelSize = fitted;
    glyphs = renderer->Get(target, {text_, pixelSize, 0, font_});
  }
  if (!glyphs) return;
  // Requested only once the size has settled; if it comes back null, the glyphs are placed and
  // drawn alone.
  const Texture* outline =
      outlinePixels > 0 ? renderer->Get(target, {text_, pixelSize, outlinePixels, font_}) : nullptr;
  const Texture& outer = outline ? *outline : *glyphs;
  const Vec2 outerSize{static_cast<float>(outer.width()) * scale.x,
                       static_cast<float>(outer.height()) * scale.y};
  const Vec2 topLeft = Place(area, outerSize, alignment_);
  if (outline) {
    Color tinted = outlineColor_;
    // Multiplying by the label's alpha makes the outline fade together with the glyphs.
    tinted.a *= drawColor().a;
    ui_draw::Texture(target, *outline, {topLeft.x, topLeft.y, outerSize.x, outerSize.y}, {}, tinted,
                     clip);
  }
  // The glyphs start one outline thickness in from the outline's corner, stretched like everything
  // else, so the two renderings line up.
  const Vec2 inset = outline ? Vec2{static_cast<float>(outlinePixels) * scale.x,
                                    static_cast<float>(outlinePixels) * scale.y}
                             : Vec2{};
  ui_draw::Texture(
      target, *glyphs,
      {topLeft.x + inset.x, topLeft.y + inset.y, static_cast<float>(glyphs->width()) * scale.x,
       static_cast<float>(glyphs->height()) * scale.y},
      {}, drawColor(), clip);
}
