#include "scenes/scenes.h"

#include "game_data/game_manager.h"
#include "platform/core/scene_registry.h"
#include "scenes/play_scene.h"
#include "scenes/screen_scenes.h"

namespace scenes {
void RegisterAll() {
  SceneRegistry::Register(kLoadingScene, BuildLoadingScene);
  SceneRegistry::Register(kHomeScene, BuildHomeScene);
  SceneRegistry::Register(kSelectLevelScene, BuildSelectLevelScene);
  SceneRegistry::Register(kSelectLevelListScene, BuildSelectLevelListScene);
  SceneRegistry::Register(kPlayScene, BuildPlayScene);
}

void Prepare(const StartOptions& options) {
  if (options.level) GameManager::curretnLevel = *options.level;
  GameManager::gameMode = options.endless ? GameModeType::ENDLESS : GameModeType::CLASSIC;
}

// A run starts on the loading screen; a level, endless mode or the demo bot asked for on the
// command line starts straight in play.
std::string StartScene(const StartOptions& options) {
  return options.level || options.endless || options.bot ? kPlayScene : kLoadingScene;
}
}  // namespace scenes
