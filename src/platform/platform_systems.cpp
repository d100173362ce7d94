#include "platform/engine.h"

void InstallPlatformSystems(Engine& /*engine*/) {
  // Physics, input, drawing and audio systems are added here as they exist.
}
