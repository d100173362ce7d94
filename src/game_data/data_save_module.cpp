/*
 * Keeps the save record's sums and stage entries within bounds. Both stage lookups share one
 * bounds check, which logs a level the record has no entry for, and padding only appends, so
 * results already stored survive it.
 */
#include "game_data/data_save_module.h"

#include <algorithm>

#include "platform/base/log.h"

namespace {
constexpr int32_t kFreshBoosters = 2;

bool HasStage(const std::vector<StageData>& stages, int level) {
  if (level >= 0 && static_cast<size_t>(level) < stages.size()) return true;
  debug::LogWarning("no stage entry for level " + std::to_string(level) + " (record has " +
                    std::to_string(stages.size()) + ")");
  return false;
}
}  // namespace

// With a `highest` of 100, 95 + 20 gives 100 and 5 - 8 gives 0. `highest` must not be negative, or
// the clamp has no valid range.
int32_t DataSaveModule::SaturatedSum(int32_t value, int32_t change, int32_t highest) {
  // Both fit 64 bits with room to spare, so the sum itself cannot overflow.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + int64_t{change}, 0, highest));
}

DataSaveModule DataSaveModule::Fresh(int stageCount) {
  DataSaveModule record;
  record.PadStages(stageCount);
  record.levelMax = 1;
  record.lastLevel = 1;
  record.numItemElectric = kFreshBoosters;
  record.numItemBomb = kFreshBoosters;
  record.numItemColor = kFreshBoosters;
  return record;
}

StageData DataSaveModule::StageAt(int level) const {
  return HasStage(stageDatas, level) ? stageDatas[level] : StageData{};
}

// The pointer leads into stageDatas, so it must not be kept across a PadStages that grows the
// vector.
StageData* DataSaveModule::FindStage(int level) {
  return HasStage(stageDatas, level) ? &stageDatas[level] : nullptr;
}

bool DataSaveModule::PadStages(int count) {
  if (count < 0 || stageDatas.size() >= static_cast<size_t>(count)) return false;
  stageDatas.resize(count);
  return true;
}
