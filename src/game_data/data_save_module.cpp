#include "game_data/data_save_module.h"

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

StageData* DataSaveModule::FindStage(int level) {
  return HasStage(stageDatas, level) ? &stageDatas[level] : nullptr;
}

bool DataSaveModule::PadStages(int count) {
  if (count < 0 || stageDatas.size() >= static_cast<size_t>(count)) return false;
  stageDatas.resize(count);
  return true;
}
