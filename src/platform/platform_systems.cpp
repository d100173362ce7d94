#include <memory>

#include "platform/engine.h"
#include "platform/input_system.h"
#include "platform/physics_system.h"
#include "platform/pointer_dispatch.h"

void InstallPlatformSystems(Engine& engine) {
  // The window backend, when there is one, goes first: it feeds Input from its events in its own
  // BeginFrame, before the input stage applies them.
  engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  engine.AddSystem(std::make_unique<PointerDispatchSystem>());
}
