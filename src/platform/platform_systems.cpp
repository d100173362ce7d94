#include <memory>

#include "platform/application.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/input_system.h"
#include "platform/physics_system.h"
#include "platform/pointer_dispatch.h"
#include "platform/screen.h"
#include "platform/sdl_window_system.h"
#include "platform/text_renderer.h"

void InstallPlatformSystems(Engine& engine) {
  const EngineConfig& config = engine.config();
  Screen::SetSize(config.windowWidth, config.windowHeight);
  Application::SetFocused(true);
  // The window goes first: its event pump feeds the input that later systems read in the frame.
  if (!config.headless) {
    if (auto window = SdlWindowSystem::Open(engine)) engine.AddSystem(std::move(window));
  }
  // Applies the input fed since the last frame (by the window or a test script).
  engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  // Presses on colliders in the world.
  engine.AddSystem(std::make_unique<PointerDispatchSystem>());
  engine.AddSystem(std::make_unique<AudioSystem>(!config.headless));
  // Interface widgets: the rendered texts, and pointer routing to buttons and scroll areas.
  engine.AddSystem(std::make_unique<TextRenderer>());
  engine.AddSystem(std::make_unique<EventSystem>());
}
