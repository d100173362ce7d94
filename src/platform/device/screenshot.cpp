/*
 * Finds the running engine's window system and has it redraw and write the frame; without an
 * engine or window it warns instead.
 */
#include "platform/device/screenshot.h"

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/device/sdl_window_system.h"

bool SaveScreenshot(const std::string& path) {
  SdlWindowSystem* window =
      Engine::exists() ? Engine::current().system<SdlWindowSystem>() : nullptr;
  if (!window) {
    debug::LogWarning("headless runs draw nothing: screenshot not saved to " + path);
    return false;
  }
  return window->SaveFrame(path);
}
