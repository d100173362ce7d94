/*
 * Bobs a title up and down on a sine wave around the position it had at Start. Unscaled time
 * drives it, so it keeps moving while the game is paused.
 */
#include "screens/floating_title.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

void FloatingTitle::Start() {
  if (const UiRect* rect = object().GetComponent<UiRect>()) rest_ = rect->anchoredPosition();
}

void FloatingTitle::Update() {
  UiRect* rect = object().GetComponent<UiRect>();
  // A period of 0 would divide by zero below; such a title stays still.
  if (!rect || period <= 0) return;
  const double phase = Time::unscaledTime() / static_cast<double>(period) * 2 * math::kPi;
  const float offset = amplitude * static_cast<float>(std::sin(phase));
  // The canvas scale is above 0: the screen is at least a pixel each way.
  const float pixelsPerUnit = Canvas::scaleFactor();
  // Snaps the offset to whole screen pixels: at scale 1.5, an offset of 2.5 is 3.75 pixels,
  // rounded to 4, or about 2.67 units.
  const float wholePixels = std::round(offset * pixelsPerUnit) / pixelsPerUnit;
  // Measured from rest_, not the current position, so offsets never add up.
  rect->anchoredPosition(rest_ + Vec2{0, wholePixels});
}
