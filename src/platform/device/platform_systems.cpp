#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/base/application.h"
#include "platform/base/screen.h"
#include "platform/core/engine.h"
#include "platform/device/sdl_window_system.h"
#include "platform/input/input_system.h"
#include "platform/input/pointer_dispatch.h"
#include "platform/net/http_client.h"
#include "platform/physics/physics_system.h"
#include "platform/raster/text_renderer.h"
#include "platform/store/paths.h"
#include "platform/ui/event_system.h"

void InstallPlatformSystems(Engine& engine) {
  const EngineConfig& config = engine.config();
  if (!config.assetDir.empty()) Paths::assetDir(config.assetDir);
  if (!config.dataDir.empty()) Paths::dataDir(config.dataDir);
  Screen::SetSize(config.windowWidth, config.windowHeight);
  Screen::SetRefreshRate(0);  // the window tells its display's rate once it is open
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
  // Web requests advance once per frame; their completions reach game code on the main loop.
  engine.AddSystem(std::make_unique<HttpClient>());
}
