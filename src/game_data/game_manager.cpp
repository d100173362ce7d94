#include "game_data/game_manager.h"

#include <exception>

#include "game_data/save_record_json.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/store/key_value_store.h"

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
  std::string error;
  std::optional<DataSaveModule> record = ReadSaveRecord(text, error);
  if (!record) {
    debug::LogError("stored save record unreadable (" + error + "); kept under " +
                    kUnreadableSaveKey + ", starting a fresh record");
    store.SetString(kUnreadableSaveKey, text);
    StartFresh();
    return;
  }
  dataSave = std::move(record);
  debug::Log("save record loaded");
  if (dataSave->PadStages(numLevel)) SaveData();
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
