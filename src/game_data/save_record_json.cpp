#include "game_data/save_record_json.h"

#include <array>
#include <string>
#include <utility>

#include "platform/formats/json.h"

namespace {
JsonValue WriteStages(const std::vector<StageData>& stages) {
  JsonValue array = JsonValue::Array();
  for (const StageData& stage : stages) {
    JsonValue entry = JsonValue::Object();
    entry.Set("bestScore", JsonValue::Integer(stage.bestScore));
    entry.Set("star", JsonValue::Integer(stage.star));
    array.Push(std::move(entry));
  }
  return array;
}

JsonValue WriteStrings(const std::vector<std::string>& strings) {
  JsonValue array = JsonValue::Array();
  for (const std::string& s : strings) array.Push(JsonValue::String(s));
  return array;
}

// Notes a key whose value was of the wrong type or range; its field keeps what it held.
void Check(JsonRead result, const std::string& key, std::vector<std::string>& badKeys) {
  if (result == JsonRead::kWrongType) badKeys.push_back(key);
}

using Int32Field = std::pair<const char*, int32_t DataSaveModule::*>;
constexpr std::array<Int32Field, 9> kInt32Fields = {{
    {"levelMax", &DataSaveModule::levelMax},
    {"lastLevel", &DataSaveModule::lastLevel},
    {"endlessBestScore", &DataSaveModule::endlessBestScore},
    {"numItemElectric", &DataSaveModule::numItemElectric},
    {"numItemBomb", &DataSaveModule::numItemBomb},
    {"numItemColor", &DataSaveModule::numItemColor},
    {"coin", &DataSaveModule::coin},
    {"bestScoreEndlessMode", &DataSaveModule::bestScoreEndlessMode},
    {"freeVideoTimer", &DataSaveModule::freeVideoTimer},
}};
using Int64Field = std::pair<const char*, int64_t DataSaveModule::*>;
constexpr std::array<Int64Field, 2> kInt64Fields = {{
    {"exitAppTime", &DataSaveModule::exitAppTime},
    {"lastTimeShowVideo", &DataSaveModule::lastTimeShowVideo},
}};

// One stage entry; a bad entry or field keeps the empty result.
void ReadStage(const JsonValue& json, StageData& stage, const std::string& name,
               std::vector<std::string>& badKeys) {
  if (!json.isObject()) {
    badKeys.push_back(name);
    return;
  }
  Check(json.ReadInt32("bestScore", stage.bestScore), name + ".bestScore", badKeys);
  Check(json.ReadInt32("star", stage.star), name + ".star", badKeys);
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
void ReadPackages(const JsonValue& json, DataSaveModule& record, std::vector<std::string>& badKeys) {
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
  for (const auto& [key, field] : kInt32Fields) Check(json.ReadInt32(key, record.*field), key, badKeys);
  for (const auto& [key, field] : kInt64Fields) Check(json.ReadInt64(key, record.*field), key, badKeys);
}
}  // namespace

std::string WriteSaveRecord(const DataSaveModule& record) {
  JsonValue json = JsonValue::Object();
  json.Set("stageDatas", WriteStages(record.stageDatas));
  json.Set("levelMax", JsonValue::Integer(record.levelMax));
  json.Set("lastLevel", JsonValue::Integer(record.lastLevel));
  json.Set("endlessBestScore", JsonValue::Integer(record.endlessBestScore));
  json.Set("numItemElectric", JsonValue::Integer(record.numItemElectric));
  json.Set("numItemBomb", JsonValue::Integer(record.numItemBomb));
  json.Set("numItemColor", JsonValue::Integer(record.numItemColor));
  json.Set("coin", JsonValue::Integer(record.coin));
  json.Set("bestScoreEndlessMode", JsonValue::Integer(record.bestScoreEndlessMode));
  json.Set("listPakagesInstalled", WriteStrings(record.listPakagesInstalled));
  json.Set("freeVideoTimer", JsonValue::Integer(record.freeVideoTimer));
  json.Set("exitAppTime", JsonValue::Integer(record.exitAppTime));
  json.Set("lastTimeShowVideo", JsonValue::Integer(record.lastTimeShowVideo));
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
