#pragma once
// Where the game reads its assets and keeps its saved data.

#include <string>

class Paths {
 public:
  // Folder of the built assets (art, data, fonts, audio).
  static const std::string& assetDir();
  static void assetDir(std::string dir);
  // Folder for everything the game saves; created on first use.
  static const std::string& dataDir();
  static void dataDir(std::string dir);
  // Full path of an asset, e.g. Asset("data/GameData.xml").
  static std::string Asset(const std::string& relative);
  // The platform's per-user data folder for the game.
  static std::string DefaultDataDir();
};
