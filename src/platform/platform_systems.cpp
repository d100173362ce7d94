#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/text_renderer.h"

void InstallPlatformSystems(Engine& engine) {
  // Physics, input, drawing and audio systems are added here as they exist.
  // Interface: pointer routing to widgets, and the text cache (whose textures must go before the
  // window's renderer, so it is added before the window backend).
  engine.AddSystem(std::make_unique<TextRenderer>());
  engine.AddSystem(std::make_unique<EventSystem>());
}
