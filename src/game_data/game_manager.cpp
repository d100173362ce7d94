/*
 * Loads and saves the player's record through the key-value store and looks things up in the
 * game's static state. SaveData refuses to write while dataSave is empty, so LoadSavedData has to
 * run before the first save. A load ends with a fresh record, the stored one as read or a mended
 * one, and the last two cases differ in that a mended record is written back at once, as a fresh
 * one is.
 */
#include "game_data/game_manager.h"

#include <exception>

#include "game_data/save_record_json.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/store/key_value_store.h"

// Only memory is reset: the stored record stays, and dataSave is empty until the next load.
void GameManager::Reset() {
  dataSave.reset();
  numLevel = 100;
  curretnLevel = 1;
  isMusicOn = true;
  isSoundOn = true;
  dataDic.clear();
  isShowWatchVideo = true;
  showWatchVideoTimer = 0;
  gameplayCount = 0;
  maxTimeShowVideo = 7200;
  gameMode = GameModeType::CLASSIC;
}

void GameManager::StartFresh() {
  dataSave = DataSaveModule::Fresh(numLevel);
  SaveData();
}

void GameManager::LoadSavedData() {
  KeyValueStore& store = KeyValueStore::instance();
  const std::string text = store.GetString(kSaveKey);
  if (text.empty()) {
    debug::Log("no save record yet: starting a fresh one");
    StartFresh();
    return;
  }
  SaveRecordRead read = ReadSaveRecord(text);
  if (!read.record) {
    // KeepAside runs while this message is built, and it has to run before StartFresh, which
    // writes over the only other copy of the text under kSaveKey.
    debug::LogError("stored save record unreadable (" + read.error + "); kept under " +
                    KeepAside(text) + ", starting a fresh record");
    StartFresh();
    return;
  }
  dataSave = std::move(read.record);
  debug::Log("save record loaded");
  bool mended = !read.badKeys.empty();
  if (mended) {
    // Every other key is kept; the text as stored stays aside, for what the bad keys held.
    for (const std::string& key : read.badKeys) {
      debug::LogError("stored save record: \"" + debug::Shortened(key) +
                      "\" is missing, of the wrong type or out of range; it reads as its default "
                      "or nearest allowed value");
    }
    debug::LogError("stored save record kept as it was under " + KeepAside(text));
  }
  // PadStages stands first so that it runs even when `mended` is already true; swapped, the ||
  // would skip it and leave the record short of entries.
  mended = dataSave->PadStages(numLevel) || mended;
  if (mended) SaveData();
}

// With numbers 1 and 2 taken, the text goes under 3. Nothing is flushed here; the SaveData that
// follows in LoadSavedData commits it.
std::string GameManager::KeepAside(const std::string& text) {
  KeyValueStore& store = KeyValueStore::instance();
  // A new key each time: a record kept aside earlier is never overwritten.
  int n = 1;
  while (store.HasKey(kUnreadableSaveKey + std::string(".") + std::to_string(n))) ++n;
  const std::string key = kUnreadableSaveKey + std::string(".") + std::to_string(n);
  store.SetString(key, text);
  return key;
}

bool GameManager::SaveData() {
  if (!dataSave) {
    debug::LogError("no save record to save");
    return false;
  }
  KeyValueStore& store = KeyValueStore::instance();
  store.SetString(kSaveKey, WriteSaveRecord(*dataSave));
  if (store.Flush()) return true;
  debug::LogError("save record not written to disk; kept in memory, the next save retries");
  return false;
}

// The pointer leads into dataDic, so it must not outlive a Reset or a new level load.
const LevelDataModule* GameManager::FindLevel(int level) {
  const auto it = dataDic.find(level);
  if (it != dataDic.end()) return &it->second;
  debug::LogWarning("no level " + std::to_string(level) + " in the level table");
  return nullptr;
}

bool GameManager::IsAppInstalled(const std::string& bundleID) {
  try {
    switch (Device::platform()) {
      case Platform::kAndroid:
        return Device::IsPackageInstalled(bundleID);
      case Platform::kIos:
        return true;
      case Platform::kDesktop:
        return false;
    }
  } catch (const std::exception& e) {
    Log(std::string("loi") + e.what());
  }
  return false;
}

void GameManager::Log(const std::string& str) {
  debug::Log(str);
}
