/*
 * Carries out the presses of the settings bar and the quit dialog: switching sound, pausing,
 * changing scene and quitting. Opening and closing both go through ShowBar, which keeps
 * isShowSetting, the time freeze and the two visible objects in step.
 */
#include "screens/bottom_control.h"

#include "audio/sound_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "screens/scene_change.h"

namespace {
void ShowOn(const Handle<Button>& button, const Sprite* sprite) {
  if (!button || !sprite) return;
  if (auto* image = button->object().GetComponent<Image>()) image->sprite(sprite);
}

// The image of the button the player just pressed (the interface's selected object).
void ShowOnPressed(const Sprite* sprite) {
  // The new picture goes to whatever is selected, so the two Change methods belong in press
  // handlers; called from elsewhere they could repaint an unrelated object.
  SceneObject* pressed = EventSystem::currentSelected();
  if (!pressed || !sprite) return;
  if (auto* image = pressed->GetComponent<Image>()) image->sprite(sprite);
}

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void BottomControl::Awake() {
  // The bar that woke last is the one others reach through instance.
  instance = this;
}

void BottomControl::Start() {
  // Done in Start because the builder assigns bSound and bMusic only after adding this component.
  InitAudioStatus();
}

void BottomControl::InitAudioStatus() {
  SoundManager* sound = SoundManager::instance.get();
  if (!sound) return;
  ShowOn(bSound, sound->GetSoundStatus());
  ShowOn(bMusic, sound->GetMusicStatus());
}

void BottomControl::bSettingClick() {
  ShowBar(!isShowSetting);
}

void BottomControl::Close() {
  ShowBar(false);
}

// Opening pauses the game and shows the bar, then its panel; closing resumes and hides both.
void BottomControl::ShowBar(bool show) {
  if (show) {
    freeze_.Freeze();
  } else {
    freeze_.Release();
  }
  isShowSetting = show;
  if (show) {
    SetActive(settingBar, true);
    SetActive(settingBarPanel, true);
  } else {
    SetActive(settingBarPanel, false);
    SetActive(settingBar, false);
  }
}

void BottomControl::ChangeSoundStatus() {
  if (SoundManager::instance) ShowOnPressed(SoundManager::instance->ChangeSoundStatus());
}

void BottomControl::ChangeMusicStatus() {
  if (SoundManager::instance) ShowOnPressed(SoundManager::instance->ChangeMusicStatus());
}

void BottomControl::Next() {
  LeaveFor(scene_names::kSelectLevel);
}

void BottomControl::GotoMenu() {
  LeaveFor(scene_change::MenuScene());
}

void BottomControl::LeaveFor(const char* sceneName) {
  // Next and GotoMenu are pressed while the open bar still pauses the game, so the fade has to run
  // on real time; on game time it would stand still. The id is kept for sceneChange().
  sceneChange_ = StartRoutine(scene_change::FadeThenLoadRealtime(sceneName));
}

void BottomControl::QuitGame() {
  // Unlike the bar, this dialog does not touch freeze_, so showing it does not pause the game.
  SetActive(quitDilog, true);
}

void BottomControl::YesQuit() {
  Device::Quit();
}

void BottomControl::NoQuit() {
  SetActive(quitDilog, false);
}
