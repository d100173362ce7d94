#include "scenes/play_scene.h"

#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "audio/sound_manager_factory.h"
#include "game_data/ball_sprite_define.h"
#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "scenes/pause_on_focus_loss.h"
#include "scenes/play_art.h"
#include "scenes/play_layout.h"
#include "scenes/play_scene_parts.h"
#include "services/ad_wrappers.h"

namespace scenes {
namespace {
// The catalogue: every kind's own picture, named after the kind.
void BuildCatalogue() {
  std::vector<BallSprite> list;
  for (int kind = 0; kind < BallSpriteDefine::kTypeCount; ++kind) {
    const auto type = static_cast<BallSpriteType>(kind);
    list.push_back({type, BallArt(std::string(BallSpriteDefine::TypeName(type)))});
  }
  SceneObject::Create("BallSpriteDefine").AddComponent<BallSpriteDefine>(std::move(list));
}

// The run's sound manager. With no loading screen before it, the play scene that creates it is
// the first scene of the run, and starts the music as the loading screen would.
void BuildSound() {
  const bool firstScene = !SoundManager::instance;
  CreateSoundManager();
  if (firstScene && SoundManager::instance) {
    SoundManager::instance->PlayMusic(AudioClipType::AC_MAIN_MUSIC);
  }
}
}  // namespace

void BuildPlayScene() {
  const auto at = play_layout::PositionsFor(static_cast<float>(Screen::width()),
                                            static_cast<float>(Screen::height()));
  BuildSound();
  BuildCatalogue();
  const PlayWorldParts world = BuildPlayWorld(at);
  const PlayInterfaceParts interface = BuildPlayInterface(at, world);
  const PlayPopupParts popups = BuildPlayPopups();
  BuildPlayControllers(world, interface, popups);
  SceneObject::Create("FocusPause").AddComponent<PauseOnFocusLoss>();
  // The play scene may be the run's first: it places the persistent wrappers too.
  ad_wrappers::AddPersistent();
  ad_wrappers::AddRewardedVideo();
}

}  // namespace scenes
