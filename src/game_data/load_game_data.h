#pragma once
// Reads the level file into the level table and publishes it in GameManager::dataDic.

#include <cstdint>
#include <map>
#include <string>

#include "game_data/level_data_module.h"

class XmlNode;

class LoadGameData {
 public:
  static constexpr const char* kResourcePath = "data/GameData.xml";

  // The table built by the last successful load (empty after a failed one).
  std::map<int32_t, LevelDataModule> dataDic;

  // Reads the level file resource and passes its text to GenerateData.
  bool LoadData();
  // Builds the table from the XML text and publishes it. Any fault stops the load with a log
  // line and leaves GameManager::dataDic as it was; returns whether the table was published.
  bool GenerateData(const std::string& data);

 private:
  bool ReadLevel(const XmlNode& element, LevelDataModule& level);
};
