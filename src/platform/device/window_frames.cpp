/*
 * Copies the damage renderer's frame counters out of the engine's window system into a plain
 * struct, or returns nothing when the engine or that system is absent.
 */
#include "platform/device/window_frames.h"

#include "platform/core/engine.h"
#include "platform/device/sdl_window_system.h"

std::optional<WindowFrames> CountWindowFrames() {
  SdlWindowSystem* window =
      Engine::exists() ? Engine::current().system<SdlWindowSystem>() : nullptr;
  if (!window) return std::nullopt;
  const DamageRenderer& damage = window->damage();
  WindowFrames frames{damage.framesDrawn(), damage.framesSkipped(), damage.framesUnchanged(), {}};
  if (damage.verifiesUnchanged()) frames.missedChanges = damage.missedChanges();
  return frames;
}
