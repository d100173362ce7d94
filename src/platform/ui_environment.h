#pragma once
// What the interface widgets read from the rest of the engine: the screen size, the pointer and
// the main camera's screen/world mapping. Kept in one place so the widgets do not depend on how
// the window, input and camera are implemented. Screen points are pixels, origin top-left, y down.

#include "platform/math.h"

namespace ui_environment {

struct PointerState {
  bool pressed = false;   // went down this frame
  bool held = false;      // is down
  bool released = false;  // went up this frame
  Vec2 position;
};

Vec2 ScreenSize();
PointerState Pointer();
Vec2 WorldToScreen(Vec3 world);
Vec3 ScreenToWorld(Vec2 screen);

}  // namespace ui_environment

namespace ui_environment {
// Sets the pointer the widgets read (until the input system feeds it).
void SimulatePointer(PointerState state);
}  // namespace ui_environment
