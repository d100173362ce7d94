/*
 * Reads and raises the endless-mode best in GameManager's save record, and saves the record only
 * when a score beats it.
 */
#include "level/endless_best_score.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"

namespace endless_best_score {

int Stored() { return GameManager::dataSave ? GameManager::dataSave->bestScoreEndlessMode : 0; }

bool Record(int score) {
  if (!GameManager::dataSave) {
    debug::LogWarning("no save record: the endless score " + std::to_string(score) + " is not kept");
    return false;
  }
  // A score equal to the best is no new best and causes no save.
  if (score <= GameManager::dataSave->bestScoreEndlessMode) return false;
  GameManager::dataSave->bestScoreEndlessMode = score;
  GameManager::SaveData();
  return true;
}

}  // namespace endless_best_score
