/*
 * Passes the widgets' questions about the window, pointer, camera and interface pass on to the
 * engine classes that answer them. Without a main camera the mapping functions share one default
 * view, so points still convert in both directions.
 */
#include "platform/ui/ui_environment.h"

#include "platform/base/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw_target.h"
#include "platform/render/interface_draw_registry.h"

namespace ui_environment {
namespace {
// Without a camera: an orthographic view 5 units high centred on the origin (the camera's
// default size).
constexpr float kDefaultHalfHeight = 5;
}  // namespace

Vec2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

PointerState Pointer() {
  return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(),
          Input::pointerPosition()};
}

float PixelsPerWorldUnit() {
  if (const Camera* camera = Camera::main()) return camera->pixelsPerUnit();
  // The default view spans 10 units from bottom to top, so a window 1000 pixels high gives 100
  // pixels per unit.
  return ScreenSize().y / (2 * kDefaultHalfHeight);
}

Vec2 WorldToScreen(Vec3 world) {
  if (const Camera* camera = Camera::main()) return camera->WorldToScreenPoint(world);
  const Vec2 screen = ScreenSize();
  const float ppu = PixelsPerWorldUnit();
  // World y grows upwards and screen y downwards, hence the minus: in an 800 by 1000 window, world
  // (1, 2) lands on pixel (500, 300).
  return {screen.x / 2 + world.x * ppu, screen.y / 2 - world.y * ppu};
}

Vec3 ScreenToWorld(Vec2 point) {
  if (const Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(point);
  const Vec2 screen = ScreenSize();
  const float ppu = PixelsPerWorldUnit();
  // Inverts the fallback in WorldToScreen, so the two must change together; the depth is lost and
  // comes back as 0.
  return {(point.x - screen.x / 2) / ppu, (screen.y / 2 - point.y) / ppu, 0};
}

void AddToInterfacePass(Component& component, int order) {
  InterfaceDrawRegistry::Add(component, order);
}
void RemoveFromInterfacePass(Component& component) {
  InterfaceDrawRegistry::Remove(component);
}
DrawTarget* CurrentTarget() {
  return DrawTarget::current();
}

}  // namespace ui_environment
