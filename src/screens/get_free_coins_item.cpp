/*
 * Keeps the text and button of a free-coins entry up to date. Update acts only on the entry whose
 * object has the watch-video name and polls the shared timer each frame, so the countdown needs no
 * event to end it.
 */
#include "screens/get_free_coins_item.h"

#include "game_data/game_manager.h"
#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void GetFreeCoinsItem::coin(int value) {
  _coin = value;
  if (bGetText) bGetText->text(std::to_string(value));
}

// Splits the seconds into whole hours, the minutes left over and the seconds left over: 3725 gives
// 1, 62 - 60 = 2 and 5, written "1:2:5".
std::string GetFreeCoinsItem::NextVideoText(int seconds) {
  const int h = seconds / 3600;
  const int m = seconds / 60 - h * 60;
  const int s = seconds % 60;
  const std::string time = std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
  return texts::Format("free_coins.next_video", {{"time", time}});
}

void GetFreeCoinsItem::Update() {
  if (object().name() != kWatchVideoName) return;
  const int timer = GameManager::showWatchVideoTimer;
  const bool videoAvailable = timer <= 0;
  ShowButton(videoAvailable);
  if (!itemDescription) return;
  itemDescription->text(
      videoAvailable ? texts::Format("free_coins.get_coins", {{"coins", std::to_string(_coin)}})
                     : NextVideoText(timer));
}

// Touches the active state only when it differs, as Update calls this every frame.
void GetFreeCoinsItem::ShowButton(bool shown) {
  if (!bGet) return;
  SceneObject& button = bGet->object();
  if (button.activeSelf() != shown) button.SetActive(shown);
}
