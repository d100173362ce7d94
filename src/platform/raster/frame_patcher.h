#pragma once
// Records a frame in which only some sprites changed their own look or place (drawing_touches.h)
// by copying the last recorded frame and replacing just those sprites' calls, instead of walking
// every sprite and widget again. It gives up, leaving the frame to a whole recording, where that
// could draw differently: a touched object that a camera, a canvas (its widgets), a particle
// burst or an overlay draws from; a renderer not drawn where the last recording drew it, or
// drawn with another number of calls (it went off the screen, its alpha went to 0); a picture
// the sprite needs that is not made yet; touches no longer all known.

#include <cstdint>

#include "platform/raster/display_list.h"
#include "platform/render/draw_target.h"

class SceneObject;

class FramePatcher {
 public:
  explicit FramePatcher(DrawTarget& backing) : redrawn_(backing) {}

  // Makes `into` the calls of `last` with the sprites touched since the running count of touches
  // was `touchesSince` drawn again; false when the frame must be recorded whole (`into` is then
  // left half made).
  bool Patch(const DisplayList& last, DisplayList& into, DrawTarget& backing,
             uint64_t touchesSince);

 private:
  bool Redraw(const SceneObject& object, const DisplayList& last, DisplayList& into,
              DrawTarget& backing);

  DisplayList redrawn_;  // one renderer's calls as drawn now
};
