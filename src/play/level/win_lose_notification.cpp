/*
 * Takes a result through isWinner, shows the matching banner and, after two real-time waits,
 * passes the result on to the result popup found through LevelControl::instance. The rate popup,
 * when offered, comes between the waits and holds the routine until it is closed.
 */
#include "play/level/win_lose_notification.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_popup.h"
#include "screens/rate_popup.h"

void WinLoseNotification::Awake() {
  if (!img) img = object().GetComponent<Image>();
}

void WinLoseNotification::isWinner(bool value) {
  _isWinner = value;
  if (img) img->sprite(spr[value ? 0 : 1]);
  StartRoutine(ShowThenOpenPopup());
}

Routine WinLoseNotification::ShowThenOpenPopup() {
  co_await WaitForSecondsRealtime(kWait);
  bool rateShown = false;
  if (RatePopup::AlreadyRated()) {
    debug::Log("lan choi thu : " + std::to_string(GameManager::gameplayCount));
  } else if (popupRate) {
    popupRate->SetActive(true);
    rateShown = true;
  }
  // Passes at once when no rate popup was opened, so the banner then stays for 1 + 1 = 2 real
  // seconds.
  co_await WaitWhile([this] { return popupRate && popupRate->activeSelf(); });
  if (rateShown && RatePopup::AlreadyRated()) co_await WaitForNextFrame();
  co_await WaitForSecondsRealtime(kWait);
  LevelControl* level = LevelControl::instance;
  if (level && level->winLosePopup) {
    // Activated before the result is handed over, as isWiner starts its animations on the popup.
    level->winLosePopup->SetActive(true);
    if (auto* popup = level->winLosePopup->GetComponent<WinLosePopup>()) popup->isWiner(_isWinner);
  } else {
    debug::LogError("the play scene has no result popup");
  }
  // Last: hiding the banner ends this routine.
  object().SetActive(false);
}
