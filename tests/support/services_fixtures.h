#pragma once
// Small helpers shared by the services tests: a fresh save record around a test, and a picture
// of a 540 x 960 window taken under SDL's dummy driver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "game_data/game_manager.h"
#include "platform/core/engine.h"
#include "platform/device/screenshot.h"
#include "platform/raster/image_pixels.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"

namespace services_test {
// A fresh store and save record (call in SetUp, and EndRecord in TearDown).
inline void StartWithFreshRecord() {
  KeyValueStore::Close();
  GameManager::Reset();
  GameManager::LoadSavedData();
}
inline void EndRecord() {
  KeyValueStore::Close();
  GameManager::Reset();
}
// Every save fails from now on: the data folder sits under a plain file, where no database can be.
inline void BreakSaving() {
  const std::string blocker = Paths::dataDir() + "/blocker";
  std::ofstream(blocker) << "not a folder";
  Paths::dataDir(blocker + "/data");
}

// An engine with a 540 x 960 window (the software renderer of the test environment).
inline std::unique_ptr<Engine> PictureEngine() {
  EngineConfig config;
  config.headless = false;
  config.windowWidth = 540;
  config.windowHeight = 960;
  return std::make_unique<Engine>(config);
}

// Saves the last frame as `name` in HEXPOP_SCREENSHOT_DIR (where docs/ pictures are made) or in
// the test's temporary folder, and reads it back.
inline std::optional<RgbaImage> SaveAndReadPicture(const std::string& name) {
  const char* dir = std::getenv("HEXPOP_SCREENSHOT_DIR");
  const std::string path = (dir ? std::string(dir) : testing::TempDir()) + "/" + name;
  if (!SaveScreenshot(path)) return std::nullopt;
  return DecodeImageFile(path);
}
}  // namespace services_test
