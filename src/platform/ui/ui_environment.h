#pragma once
// What the interface widgets read from the rest of the engine: the screen size, the pointer, the
// main camera's screen/world mapping and the interface drawing pass. Kept in one place so the
// widgets do not depend on how the window, input and camera are implemented. Screen points are
// pixels, origin top-left, y down.

#include "platform/base/math.h"

class Component;
class DrawTarget;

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
// Screen pixels per world unit of the main camera.
float PixelsPerWorldUnit();

// Joins `component` to the interface pass at `order` (lower draws first) until removed.
void AddToInterfacePass(Component& component, int order);
void RemoveFromInterfacePass(Component& component);
// The target of the pass being drawn, or nullptr (headless).
DrawTarget* CurrentTarget();

}  // namespace ui_environment
