#pragma once
// A picture in a layout rectangle: a sprite (or a plain colour block when it has none), tinted by
// its colour, optionally showing only a part of itself (fill amount, for progress bars).

#include "platform/base/drawing_revision.h"
#include "platform/ui/graphic.h"

class Sprite;

enum class FillMethod {
  kNone,        // the whole picture, whatever the fill amount
  kHorizontal,  // from the left edge (or the right, when filling from the end)
  kVertical,    // from the bottom edge (or the top, when filling from the end)
};

class Image : public Graphic {
 public:
  const Sprite* sprite() const { return sprite_; }
  void sprite(const Sprite* value) { drawing_revision::Set(sprite_, value); }
  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod value) { drawing_revision::Set(fillMethod_, value); }
  // 0..1; values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float value) { drawing_revision::Set(fillAmount_, math::Clamp01(value)); }
  bool fillFromEnd() const { return fillFromEnd_; }
  void fillFromEnd(bool value) { drawing_revision::Set(fillFromEnd_, value); }
  // Fits the sprite into the rectangle keeping its proportions (centred) instead of stretching.
  bool preserveAspect() const { return preserveAspect_; }
  void preserveAspect(bool value) { drawing_revision::Set(preserveAspect_, value); }

  // The part of the screen covered and the part of the picture (u, v from the top-left, 0..1)
  // shown there.
  struct Quad {
    ScreenRect screen;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };
  static Quad Layout(const ScreenRect& rect, Vec2 pictureSize, FillMethod method, float amount,
                     bool fromEnd, bool preserveAspect);
  Quad layout() const;

  void Draw(DrawTarget& target, const ScreenRect& clip) override;

 private:
  const Sprite* sprite_ = nullptr;
  FillMethod fillMethod_ = FillMethod::kNone;
  float fillAmount_ = 1;
  bool fillFromEnd_ = false;
  bool preserveAspect_ = false;
};
