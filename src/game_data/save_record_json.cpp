#include "game_data/save_record_json.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "platform/formats/json.h"
#include "platform/formats/json_builder.h"

namespace {
JsonBuilder WriteStages(const std::vector<StageData>& stages) {
  JsonBuilder array = JsonBuilder::Array();
  for (const StageData& stage : stages) {
    JsonBuilder entry = JsonBuilder::Object();
    entry.Set("bestScore", JsonBuilder::Integer(stage.bestScore));
    entry.Set("star", JsonBuilder::Integer(stage.star));
    array.Push(std::move(entry));
  }
  return array;
}

JsonBuilder WriteStrings(const std::vector<std::string>& strings) {
  JsonBuilder array = JsonBuilder::Array();
  for (const std::string& s : strings) array.Push(JsonBuilder::String(s));
  return array;
}

// Notes a key whose value was of the wrong type or range; its field keeps what it held.
void Check(JsonRead result, const std::string& key, std::vector<std::string>& badKeys) {
  if (result == JsonRead::kWrongType) badKeys.push_back(key);
}

// A whole number and the range a played game can reach. A value outside it is clamped into it,
// or, for a level, read as level 1: a level past any level file unlocks nothing real, and one
// below 1 would lock every level. A level is also required: missing, it reads as 1.
struct NumberRule {
  const char* key;
  int32_t lowest;
  int32_t highest;
  bool levelNumber;
};
constexpr int32_t kAnyCount = std::numeric_limits<int32_t>::max();
constexpr NumberRule kBestScore{"bestScore", 0, kAnyCount, false};
constexpr NumberRule kStar{"star", 0, DataSaveModule::kMaxStars, false};

using Int32Field = std::pair<NumberRule, int32_t DataSaveModule::*>;
constexpr std::array<Int32Field, 9> kInt32Fields = {{
    {{"levelMax", 1, DataSaveModule::kMaxLevel, true}, &DataSaveModule::levelMax},
    {{"lastLevel", 1, DataSaveModule::kMaxLevel, true}, &DataSaveModule::lastLevel},
    {{"endlessBestScore", 0, kAnyCount, false}, &DataSaveModule::endlessBestScore},
    {{"numItemElectric", 0, DataSaveModule::kMaxBoosters, false}, &DataSaveModule::numItemElectric},
    {{"numItemBomb", 0, DataSaveModule::kMaxBoosters, false}, &DataSaveModule::numItemBomb},
    {{"numItemColor", 0, DataSaveModule::kMaxBoosters, false}, &DataSaveModule::numItemColor},
    {{"coin", 0, DataSaveModule::kMaxCoins, false}, &DataSaveModule::coin},
    {{"bestScoreEndlessMode", 0, kAnyCount, false}, &DataSaveModule::bestScoreEndlessMode},
    {{"freeVideoTimer", 0, kAnyCount, false}, &DataSaveModule::freeVideoTimer},
}};
using Int64Field = std::pair<const char*, int64_t DataSaveModule::*>;
constexpr std::array<Int64Field, 2> kInt64Fields = {{
    {"exitAppTime", &DataSaveModule::exitAppTime},
    {"lastTimeShowVideo", &DataSaveModule::lastTimeShowVideo},
}};

// Reads the whole number under rule.key into `out`, held to the rule's range; a value that breaks
// the rule (or a missing level) is named in badKeys.
void ReadInRange(const JsonValue& json, const NumberRule& rule, int32_t& out,
                 const std::string& name, std::vector<std::string>& badKeys) {
  int32_t value = 0;
  const JsonRead result = json.ReadInt32(rule.key, value);
  if (result == JsonRead::kMissing && !rule.levelNumber) return;
  if (result == JsonRead::kOk && value >= rule.lowest && value <= rule.highest) {
    out = value;
    return;
  }
  badKeys.push_back(name);
  if (rule.levelNumber) {
    out = 1;
  } else if (result == JsonRead::kOk) {
    out = std::clamp(value, rule.lowest, rule.highest);
  }
}

// One stage entry; a bad entry or field keeps the empty result.
void ReadStage(const JsonValue& json, StageData& stage, const std::string& name,
               std::vector<std::string>& badKeys) {
  if (!json.isObject()) {
    badKeys.push_back(name);
    return;
  }
  ReadInRange(json, kBestScore, stage.bestScore, name + ".bestScore", badKeys);
  ReadInRange(json, kStar, stage.star, name + ".star", badKeys);
}

void ReadStages(const JsonValue& json, DataSaveModule& record, std::vector<std::string>& badKeys) {
  std::optional<JsonValue> array;
  Check(json.ReadArray("stageDatas", array), "stageDatas", badKeys);
  if (!array) return;
  record.stageDatas.resize(array->size());
  for (size_t i = 0; i < array->size(); ++i) {
    ReadStage((*array)[i], record.stageDatas[i], "stageDatas[" + std::to_string(i) + "]", badKeys);
  }
}

// The package ids; an entry that is not a string is left out.
void ReadPackages(const JsonValue& json, DataSaveModule& record,
                  std::vector<std::string>& badKeys) {
  std::optional<JsonValue> array;
  Check(json.ReadArray("listPakagesInstalled", array), "listPakagesInstalled", badKeys);
  if (!array) return;
  for (size_t i = 0; i < array->size(); ++i) {
    std::string id;
    if ((*array)[i].AsString(id)) {
      record.listPakagesInstalled.push_back(std::move(id));
    } else {
      badKeys.push_back("listPakagesInstalled[" + std::to_string(i) + "]");
    }
  }
}

void ReadNumbers(const JsonValue& json, DataSaveModule& record, std::vector<std::string>& badKeys) {
  for (const auto& [rule, field] : kInt32Fields)
    ReadInRange(json, rule, record.*field, rule.key, badKeys);
  for (const auto& [key, field] : kInt64Fields)
    Check(json.ReadInt64(key, record.*field), key, badKeys);
}
}  // namespace

std::string WriteSaveRecord(const DataSaveModule& record) {
  JsonBuilder json = JsonBuilder::Object();
  json.Set("stageDatas", WriteStages(record.stageDatas));
  json.Set("levelMax", JsonBuilder::Integer(record.levelMax));
  json.Set("lastLevel", JsonBuilder::Integer(record.lastLevel));
  json.Set("endlessBestScore", JsonBuilder::Integer(record.endlessBestScore));
  json.Set("numItemElectric", JsonBuilder::Integer(record.numItemElectric));
  json.Set("numItemBomb", JsonBuilder::Integer(record.numItemBomb));
  json.Set("numItemColor", JsonBuilder::Integer(record.numItemColor));
  json.Set("coin", JsonBuilder::Integer(record.coin));
  json.Set("bestScoreEndlessMode", JsonBuilder::Integer(record.bestScoreEndlessMode));
  json.Set("listPakagesInstalled", WriteStrings(record.listPakagesInstalled));
  json.Set("freeVideoTimer", JsonBuilder::Integer(record.freeVideoTimer));
  json.Set("exitAppTime", JsonBuilder::Integer(record.exitAppTime));
  json.Set("lastTimeShowVideo", JsonBuilder::Integer(record.lastTimeShowVideo));
  return json.Dump();
}

SaveRecordRead ReadSaveRecord(std::string_view text) {
  SaveRecordRead read;
  const std::optional<JsonValue> json = JsonValue::Parse(text, read.error);
  if (!json) return read;
  if (!json->isObject()) {
    read.error = "the record is not a JSON object";
    return read;
  }
  DataSaveModule record;
  ReadStages(*json, record, read.badKeys);
  ReadNumbers(*json, record, read.badKeys);
  ReadPackages(*json, record, read.badKeys);
  read.record = std::move(record);
  return read;
}
