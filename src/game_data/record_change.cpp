/*
 * Applies a caller's change to the save record and saves it, with two answers to a failed save:
 * SaveRecordChange puts the old record back, KeepRecordChange leaves the new one in memory.
 */
#include "game_data/record_change.h"

#include <utility>

#include "game_data/game_manager.h"
#include "platform/base/log.h"

bool SaveRecordChange(const std::string& what, const std::function<void(DataSaveModule&)>& change) {
  if (!GameManager::dataSave) {
    debug::LogError(what + ": no save record");
    return false;
  }
  DataSaveModule before = *GameManager::dataSave;
  DataSaveModule after = before;
  change(after);
  // The whole record is replaced, so pointers from an earlier FindStage no longer hold.
  GameManager::dataSave = std::move(after);
  if (GameManager::SaveData()) return true;
  GameManager::dataSave = std::move(before);
  // The store would commit the unsaved change at its next flush: give it the old record back.
  GameManager::SaveData();
  debug::LogError(what + " not saved: coins and counts stay as they were");
  return false;
}

bool KeepRecordChange(const std::string& what, const std::function<void(DataSaveModule&)>& change) {
  if (!GameManager::dataSave) {
    debug::LogError(what + ": no save record");
    return false;
  }
  // The change works on the live record with no copy to return to, so whatever it alters stays.
  change(*GameManager::dataSave);
  if (GameManager::SaveData()) return true;
  debug::LogError(what + " not saved: saving is off; kept for the next save that works");
  return false;
}
