/*
 * Handles the home screen's buttons and its back key. A play button sets the game mode, then
 * starts a fade that loads the next scene; the mode is thus in place before that scene exists. The
 * id of the started routine is kept as the sign that the change is under way.
 */
#include "screens/home_control.h"

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "screens/bottom_control.h"
#include "screens/scene_change.h"
#include "services/ads/ad_calls.h"

namespace {
void OpenRateLink(const std::string& link) {
  if (link.empty()) {
    debug::Log("no store page set for this platform");
    return;
  }
  Device::OpenUrl(link);
}
}  // namespace

void HomeControl::bClassicClick() {
  if (loadSceneSelectLevel) return;
  GameManager::gameMode = GameModeType::CLASSIC;
  // Storing the id is what makes the check at the top turn later presses away.
  loadSceneSelectLevel = StartRoutine(scene_change::FadeThenLoad(scene_names::kSelectLevel));
}

// The banner goes on every press; the scene change starts once.
void HomeControl::bEndlessClick() {
  ad_calls::HideBanner();
  if (loadScenePlay) return;
  GameManager::gameMode = GameModeType::ENDLESS;
  loadScenePlay = StartRoutine(scene_change::FadeThenLoad(scene_names::kPlay));
}

// On desktop the button does nothing; an empty link on the other platforms is only logged.
void HomeControl::bRateClick() {
  switch (Device::platform()) {
    case Platform::kAndroid:
      OpenRateLink(rateLinkAndroid);
      return;
    case Platform::kIos:
      OpenRateLink(rateLinkIos);
      return;
    case Platform::kDesktop:
      return;
  }
}

void HomeControl::Update() {
  if (Input::GetBackKeyDown() && BottomControl::instance) BottomControl::instance->QuitGame();
}
