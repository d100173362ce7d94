#pragma once
// Draws frames doing only the work each one needs. Every frame is first recorded (FrameRenderer
// onto a DisplayList) and compared with the last one drawn (DamageFinder):
//   - nothing changed: nothing is drawn, and the caller presents nothing;
//   - with partial redraws (a target that keeps its pixels between frames, like SDL's software
//     window surface): only the damaged rectangles are drawn, each clipped to itself, with the
//     calls that touch it;
//   - otherwise (a GPU back buffer, lost at each present): the whole frame is drawn.
// New sprites and widgets need nothing of their own for this: what they draw is what is compared.

#include <cstdint>
#include <vector>

#include "platform/raster/damage_finder.h"
#include "platform/raster/display_list.h"
#include "platform/render/draw_target.h"
#include "platform/render/pixel_rect.h"

class DamageRenderer {
 public:
  explicit DamageRenderer(DrawTarget& target)
      : target_(&target), lists_{DisplayList(target), DisplayList(target)} {}

  // Draws the frame onto the target; returns the rectangles drawn (empty: nothing was), which
  // are the ones to present. With `partial` false, a changed frame is drawn whole.
  const std::vector<PixelRect>& Draw(bool partial);
  // The next frame is drawn whole (the target lost its pixels: new size, uncovered window).
  void Invalidate() { wholeNext_ = true; }

  int64_t framesDrawn() const { return framesDrawn_; }
  int64_t framesSkipped() const { return framesSkipped_; }
  // Pixels redrawn (and presented) over every frame so far.
  int64_t pixelsDrawn() const { return pixelsDrawn_; }

 private:
  DrawTarget* target_;
  // This frame's calls and the last drawn frame's, swapped after each frame.
  DisplayList lists_[2];
  int current_ = 0;
  DamageFinder finder_;
  std::vector<PixelRect> drawn_;
  bool wholeNext_ = true;
  int64_t framesDrawn_ = 0;
  int64_t framesSkipped_ = 0;
  int64_t pixelsDrawn_ = 0;
};
