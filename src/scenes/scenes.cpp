#include "scenes/scenes.h"

#include "platform/scene_registry.h"
#include "scenes/placeholder_scene.h"

namespace scenes {
void RegisterAll() { SceneRegistry::Register(kPlaceholderScene, BuildPlaceholderScene); }

void Prepare(const StartOptions& /*options*/) {}

std::string StartScene(const StartOptions& /*options*/) { return kPlaceholderScene; }
}  // namespace scenes
