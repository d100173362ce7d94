#pragma once
// A text label in a layout rectangle, in the default font of the text renderer or a font of its
// own. Lines break only at '\n'. A text too wide (or with too many lines) for its rectangle is
// drawn at a smaller size that fits, so it never runs over its rectangle. Each distinct look of a
// string (text, pixel size, colours, outline) is rendered once and reused from a cache; a label
// that scales (a pulsing counter) draws the same rendering scaled, so it costs no new renders.
// Without a window nothing is rendered, but the label keeps its text and settings.

#include <string>

#include "platform/base/drawing_revision.h"
#include "platform/ui/graphic.h"

enum class TextAlignment {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void text(std::string value) { drawing_revision::Set(text_, std::move(value)); }
  // Height of the font in reference units (see Canvas).
  int fontSize() const { return fontSize_; }
  void fontSize(int value) { drawing_revision::Set(fontSize_, value < 1 ? 1 : value); }
  TextAlignment alignment() const { return alignment_; }
  void alignment(TextAlignment value) { drawing_revision::Set(alignment_, value); }
  // An outline around the glyphs, `width` reference units thick; 0 draws none.
  float outlineWidth() const { return outlineWidth_; }
  Color outlineColor() const { return outlineColor_; }
  void outline(Color color, float width) {
    drawing_revision::Set(outlineColor_, color);
    drawing_revision::Set(outlineWidth_, width < 0 ? 0 : width);
  }

  // The font file among the assets; empty for the text renderer's default font.
  const std::string& font() const { return font_; }
  void font(std::string assetPath) { drawing_revision::Set(font_, std::move(assetPath)); }

  // The largest pixel size up to `pixelSize` at which a rendering of `rendered` pixels (made at
  // `pixelSize`, `lines` lines) fits into `room` pixels; each line is taken as `pixelSize` high.
  static int FittedPixelSize(int pixelSize, Vec2 rendered, int lines, Vec2 room);

  // Top-left corner of a block of `size` pixels placed in `rect` by the alignment.
  static Vec2 Place(const ScreenRect& rect, Vec2 size, TextAlignment alignment);

  void Draw(DrawTarget& target, const ScreenRect& clip) override;

 private:
  std::string text_;
  std::string font_;
  int fontSize_ = 48;
  TextAlignment alignment_ = TextAlignment::kMiddleCenter;
  Color outlineColor_{0, 0, 0, 1};
  float outlineWidth_ = 0;
};
