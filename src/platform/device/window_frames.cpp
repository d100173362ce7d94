#include "platform/device/window_frames.h"

#include "platform/core/engine.h"
#include "platform/device/sdl_window_system.h"

std::optional<WindowFrames> CountWindowFrames() {
  SdlWindowSystem* window =
      Engine::exists() ? Engine::current().system<SdlWindowSystem>() : nullptr;
  if (!window) return std::nullopt;
  return WindowFrames{window->damage().framesDrawn(), window->damage().framesSkipped()};
}
