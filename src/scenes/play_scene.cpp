#include "scenes/play_scene.h"

#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "audio/sound_manager_factory.h"
#include "game_data/ball_sprite_define.h"
#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "play/board/gameplay_control.h"
#include "scenes/pause_on_focus_loss.h"
#include "scenes/play_art.h"
#include "scenes/play_layout.h"
#include "scenes/play_scene_parts.h"
#include "scenes/relayout_on_resize.h"
#include "scenes/screen_parts.h"
#include "scenes/settings_bar.h"
#include "services/ads/ad_wrappers.h"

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

// The settings bar with the ways back to the menus (opened by play's own menus: it has no gear
// button of its own) and the fader.
void BuildMenus(const PlayInterfaceParts& interface) {
  BuildSettingsBar(*interface.canvas, {.gearButton = false, .levels = true, .menu = true});
  BuildFader();
}

play_layout::PlayPositions PositionsForScreen() {
  return play_layout::PositionsFor(static_cast<float>(Screen::width()),
                                   static_cast<float>(Screen::height()));
}

// A new window shape: the world's markers move and the board reads them again.
void Relayout(const PlayWorldParts& world) {
  RelayoutPlayWorld(world, PositionsForScreen());
  if (GameplayControl::instance) GameplayControl::instance->OnScreenResized();
}
}  // namespace

void BuildPlayScene() {
  const auto at = PositionsForScreen();
  BuildSound();
  BuildCatalogue();
  const PlayWorldParts world = BuildPlayWorld(at);
  const PlayInterfaceParts interface = BuildPlayInterface(at, world);
  const PlayPopupParts popups = BuildPlayPopups();
  BuildPlayControllers(world, interface, popups);
  BuildMenus(interface);
  SceneObject& guards = SceneObject::Create("FocusPause");
  guards.AddComponent<PauseOnFocusLoss>();
  guards.AddComponent<RelayoutOnResize>().relayout = [world] { Relayout(world); };
  // The play scene may be the run's first: it places the persistent wrappers too.
  ad_wrappers::AddPersistent();
  ad_wrappers::AddRewardedVideo();
}

}  // namespace scenes
