#include <memory>

#include "platform/audio_system.h"
#include "platform/engine.h"

void InstallPlatformSystems(Engine& engine) {
  // Physics, input and drawing systems are added here as they exist.
  engine.AddSystem(std::make_unique<AudioSystem>(!engine.config().headless));
}
