#pragma once
// The game's static state for the whole run: the save record, the level table, the chosen mode
// and level, the audio switches and the free-video counters.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game_data/data_save_module.h"
#include "game_data/level_data_module.h"

class GameManager {
 public:
  enum class GameModeType : int32_t { CLASSIC = 0, ENDLESS = 1 };

  static constexpr const char* kSaveKey = "Data";
  // Where a stored record that cannot be read whole is kept, so it is not lost: under
  // "Data.unreadable.<n>", n counting from 1, a new key each time.
  static constexpr const char* kUnreadableSaveKey = "Data.unreadable";

  static inline std::optional<DataSaveModule> dataSave;
  static inline int numLevel = 100;
  static inline int curretnLevel = 1;
  static inline bool isMusicOn = true;
  static inline bool isSoundOn = true;
  // The level table; empty until the level file has been read.
  static inline std::map<int32_t, LevelDataModule> dataDic;
  static inline bool isShowWatchVideo = true;
  static inline int showWatchVideoTimer = 0;
  static inline int gameplayCount = 0;
  static inline int maxTimeShowVideo = 7200;
  static inline GameModeType gameMode = GameModeType::CLASSIC;

  // Puts every field back to its value at program start.
  static void Reset();

  // Loads the stored record into dataSave; a fresh one (saved) when none is stored or the stored
  // text cannot be read. A record with keys of the wrong type keeps every other key and is saved
  // mended. Either way the stored text is kept aside (kUnreadableSaveKey) and each bad key logged.
  static void LoadSavedData();
  // Writes dataSave under kSaveKey and commits the store. False (logged) when the commit failed;
  // the record stays in memory and the next call writes it again.
  static bool SaveData();

  // The level of the level table, or nullptr (logged) when the table has none.
  static const LevelDataModule* FindLevel(int level);
  // The player's coins in the save record; 0 before a record is loaded.
  static int coins() { return dataSave ? dataSave->coin : 0; }

  // Whether the application with this package id is installed (Android asks the system; iPhone
  // says yes; elsewhere no).
  static bool IsAppInstalled(const std::string& bundleID);
  static void Log(const std::string& str);

 private:
  // Stores `text` under the next free unreadable-record key and returns that key.
  static std::string KeepAside(const std::string& text);
  static void StartFresh();
};

using GameModeType = GameManager::GameModeType;
