#pragma once
// Text resources of the game, read whole from the asset folder.

#include <optional>
#include <string>

class TextAsset {
 public:
  // The whole text of the asset at `relativePath` (e.g. "data/GameData.xml"), or nothing when it
  // is missing or cannot be read (logged).
  static std::optional<std::string> Load(const std::string& relativePath);
};
