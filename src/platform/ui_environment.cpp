/*
 * Gives the widgets the configured window size, one stored pointer state and a fixed view centred
 * on the world's origin. Both mappings use the same scale, so in x and y they undo each other.
 */
#include "platform/ui_environment.h"

#include "platform/engine.h"

namespace ui_environment {
namespace {
PointerState g_pointer;
// Until a camera exists: an orthographic view 5 units high centred on the origin.
constexpr float kFallbackHalfHeight = 5;
}  // namespace

Vec2 ScreenSize() {
  if (!Engine::exists()) return {540, 960};
  const EngineConfig& config = Engine::current().config();
  return {static_cast<float>(config.windowWidth), static_cast<float>(config.windowHeight)};
}

PointerState Pointer() { return g_pointer; }

void SimulatePointer(PointerState state) { g_pointer = state; }

// The view is 2 * 5 = 10 units high, so a height of 960 pixels gives 96 pixels per unit.
float PixelsPerWorldUnit() { return ScreenSize().y / (2 * kFallbackHalfHeight); }

Vec2 WorldToScreen(Vec3 world) {
  const Vec2 screen = ScreenSize();
  const float ppu = PixelsPerWorldUnit();
  // World y points up and screen y down, hence the minus: on 540 by 960, (1, 2) maps to (366,
  // 288).
  return {screen.x / 2 + world.x * ppu, screen.y / 2 - world.y * ppu};
}

Vec3 ScreenToWorld(Vec2 point) {
  const Vec2 screen = ScreenSize();
  const float ppu = PixelsPerWorldUnit();
  return {(point.x - screen.x / 2) / ppu, (screen.y / 2 - point.y) / ppu, 0};
}

void AddToInterfacePass(Component& /*component*/, int /*order*/) {}
void RemoveFromInterfacePass(Component& /*component*/) {}
DrawTarget* CurrentTarget() { return nullptr; }

}  // namespace ui_environment
