/*
 * Switches star i on when i is below the count, so 2 lights the first two, and skips empty
 * handles.
 */
#include "screens/star_row.h"

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"

void ShowStars(const StarRow& stars, int count) {
  const int shown = count >= 0 && count <= 3 ? count : 0;
  for (int i = 0; i < 3; ++i) {
    if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->SetActive(i < shown);
  }
}

int StoredStars(int level) {
  return GameManager::dataSave ? GameManager::dataSave->StageAt(level).star : 0;
}
