#include "scenes/scenes.h"

#include "game_data/game_manager.h"
#include "platform/core/scene_registry.h"
#include "scenes/placeholder_scene.h"
#include "scenes/play_scene.h"

namespace scenes {
void RegisterAll() {
  SceneRegistry::Register(kPlaceholderScene, BuildPlaceholderScene);
  SceneRegistry::Register(kPlayScene, BuildPlayScene);
}

void Prepare(const StartOptions& options) {
  if (options.level) GameManager::curretnLevel = *options.level;
  GameManager::gameMode = options.endless ? GameModeType::ENDLESS : GameModeType::CLASSIC;
}

// Until the home screen exists the game opens straight into play.
std::string StartScene(const StartOptions& /*options*/) { return kPlayScene; }
}  // namespace scenes
