#pragma once
// The save record: the player's whole progress. Field order is the order of the stored keys.

#include <cstdint>
#include <string>
#include <vector>

#include "game_data/stage_data.h"

struct DataSaveModule {
  std::vector<StageData> stageDatas;  // indexed by level number; entry 0 unused
  int32_t levelMax = 1;
  int32_t lastLevel = 1;
  int32_t endlessBestScore = 0;
  int32_t numItemElectric = 0;
  int32_t numItemBomb = 0;
  int32_t numItemColor = 0;
  int32_t coin = 0;
  int32_t bestScoreEndlessMode = 0;
  std::vector<std::string> listPakagesInstalled;
  int32_t freeVideoTimer = 0;
  int64_t exitAppTime = 0;
  int64_t lastTimeShowVideo = 0;

  // The range of values a played game can reach. A stored value outside it is damage: levels
  // read as 1, counts are clamped into it, and every sum saturates at its ends.
  static constexpr int32_t kMaxLevel = 10000;  // far past any level file
  static constexpr int32_t kMaxCoins = 999'999'999;
  static constexpr int32_t kMaxBoosters = 999'999;
  static constexpr int32_t kMaxStars = 3;

  // `value` + `change`, held within 0 ... `highest`.
  static int32_t SaturatedSum(int32_t value, int32_t change, int32_t highest);
  // Adds (or, negative, takes) coins, held within 0 ... kMaxCoins.
  void AddCoins(int32_t amount) { coin = SaturatedSum(coin, amount, kMaxCoins); }

  // The record of a new player: level 1 unlocked and chosen, two boosters of each kind, no
  // coins, `stageCount` empty stage entries.
  static DataSaveModule Fresh(int stageCount);

  // The result of `level`; an empty result (logged) when the record has no entry for it.
  StageData StageAt(int level) const;
  // The entry of `level` to change, or nullptr (logged) when the record has none for it.
  StageData* FindStage(int level);
  // Appends empty entries until there are `count`; returns whether any were added.
  bool PadStages(int count);

  bool operator==(const DataSaveModule&) const = default;
};
