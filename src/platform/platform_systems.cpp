#include <memory>

#include "platform/application.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/screen.h"
#include "platform/sdl_window_system.h"

void InstallPlatformSystems(Engine& engine) {
  const EngineConfig& config = engine.config();
  Screen::SetSize(config.windowWidth, config.windowHeight);
  Application::SetFocused(true);
  // The window goes first: its event pump feeds the input that later systems read in the frame.
  if (!config.headless) {
    if (auto window = SdlWindowSystem::Open(engine)) engine.AddSystem(std::move(window));
  }
  engine.AddSystem(std::make_unique<AudioSystem>(!config.headless));
}
