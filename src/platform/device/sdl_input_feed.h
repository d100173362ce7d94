#pragma once
// Turns SDL mouse, touch and key events into the pointer, back-key and arrow-key input of Input.
// Touch and mouse are one pointer: the first finger down drives it until it lifts, and the mouse
// events SDL makes up from touches are ignored. Used only inside the platform layer.

#include <cstdint>

#include "platform/base/math.h"

union SDL_Event;

class SdlInputFeed {
 public:
  // `pixelsPerPoint`: drawable pixels per window coordinate (high-DPI windows have more than 1);
  // `drawableSize`: the drawable's size in pixels (touch positions come normalised to 0..1).
  void Handle(const SDL_Event& event, Vec2 pixelsPerPoint, Vec2 drawableSize);

 private:
  bool fingerDown_ = false;
  int64_t finger_ = 0;
};
