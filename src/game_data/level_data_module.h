#pragma once
// One level of the level file.

#include <cstdint>
#include <string>
#include <vector>

struct LevelDataModule {
  int32_t levelId = 0;
  int32_t missionId = 0;
  int32_t maxScore = 0;
  int32_t numBubble = 0;
  int32_t timer = 0;
  int32_t numAnimal = 0;
  // The board rows, top row first, one level-file character per cell.
  std::vector<std::u16string> listLines;

  bool operator==(const LevelDataModule&) const = default;
};
