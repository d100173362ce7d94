/*
 * Holds the game at time scale 0 while the popup is open and ends that in one of two ways. Close
 * resumes play and hides the popup at once; the other exits go through Leave, which sets leaving_
 * and starts a fade before the scene changes. Once leaving_ is set, Update stops refreezing, and
 * Close and further exits do nothing until OnEnable clears it.
 */
#include "play/level/pause_popup.h"

#include "audio/sound_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/scene_change.h"

namespace {
void ShowOn(Button* pressed, const Sprite* sprite) {
  if (!pressed || !sprite) return;
  if (auto* image = pressed->object().GetComponent<Image>()) image->sprite(sprite);
}
}  // namespace

void PausePopup::OnEnable() {
  leaving_ = false;
  Time::timeScale(0);
}

void PausePopup::Update() {
  if (!leaving_ && Time::timeScale() > 0) Time::timeScale(0);
}

void PausePopup::Close() {
  if (leaving_) return;
  Time::timeScale(1);
  object().SetActive(false);
}

void PausePopup::Replay() {
  Leave(Way::kReplay);
}
void PausePopup::Next() {
  Leave(Way::kSelectLevel);
}
void PausePopup::GotoMenu() {
  Leave(Way::kHome);
}

void PausePopup::ChangeSoundStatus(Button* pressed) {
  if (SoundManager::instance) ShowOn(pressed, SoundManager::instance->ChangeSoundStatus());
}

void PausePopup::ChangeMusicStatus(Button* pressed) {
  if (SoundManager::instance) ShowOn(pressed, SoundManager::instance->ChangeMusicStatus());
}

void PausePopup::Leave(Way way) {
  if (leaving_) return;
  leaving_ = true;
  StartRoutine(LeaveAfterFade(way));
}

// The screen fades out on real time (the game is frozen), then the scene changes.
Routine PausePopup::LeaveAfterFade(Way way) {
  co_await WaitForSecondsRealtime(scene_change::BeginFadeOut());
  // Restored before the change so that the next scene does not start frozen; leaving_ is already
  // set, so Update leaves the 1 alone.
  Time::timeScale(1);
  switch (way) {
    case Way::kReplay:
      scene_change::Replay();
      break;
    case Way::kSelectLevel:
      scene_change::GotoSelectLevel();
      break;
    case Way::kHome:
      scene_change::GotoHome();
      break;
  }
}
