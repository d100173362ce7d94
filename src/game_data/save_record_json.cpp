#include "game_data/save_record_json.h"

#include <array>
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

// Accepts a read that went well or found nothing; names the key otherwise.
bool Accept(JsonRead result, std::string_view key, std::string& error) {
  if (result != JsonRead::kWrongType) return true;
  error = "key \"" + std::string(key) + "\" has a value of the wrong type or range";
  return false;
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

bool ReadStage(const JsonValue& json, StageData& stage, std::string& error) {
  if (!json.isObject()) {
    error = "a stage entry is not an object";
    return false;
  }
  return Accept(json.ReadInt32("bestScore", stage.bestScore), "bestScore", error) &&
         Accept(json.ReadInt32("star", stage.star), "star", error);
}

bool ReadStages(const JsonValue& json, DataSaveModule& record, std::string& error) {
  std::optional<JsonValue> array;
  if (!Accept(json.ReadArray("stageDatas", array), "stageDatas", error)) return false;
  if (!array) return true;
  record.stageDatas.resize(array->size());
  for (size_t i = 0; i < array->size(); ++i) {
    if (!ReadStage((*array)[i], record.stageDatas[i], error)) return false;
  }
  return true;
}

bool ReadPackages(const JsonValue& json, DataSaveModule& record, std::string& error) {
  std::optional<JsonValue> array;
  if (!Accept(json.ReadArray("listPakagesInstalled", array), "listPakagesInstalled", error)) {
    return false;
  }
  if (!array) return true;
  record.listPakagesInstalled.resize(array->size());
  for (size_t i = 0; i < array->size(); ++i) {
    if (!(*array)[i].AsString(record.listPakagesInstalled[i])) {
      error = "an entry of \"listPakagesInstalled\" is not a string";
      return false;
    }
  }
  return true;
}

bool ReadNumbers(const JsonValue& json, DataSaveModule& record, std::string& error) {
  for (const auto& [key, field] : kInt32Fields) {
    if (!Accept(json.ReadInt32(key, record.*field), key, error)) return false;
  }
  for (const auto& [key, field] : kInt64Fields) {
    if (!Accept(json.ReadInt64(key, record.*field), key, error)) return false;
  }
  return true;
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

std::optional<DataSaveModule> ReadSaveRecord(std::string_view text, std::string& error) {
  const std::optional<JsonValue> json = JsonValue::Parse(text, error);
  if (!json) return std::nullopt;
  if (!json->isObject()) {
    error = "the record is not a JSON object";
    return std::nullopt;
  }
  DataSaveModule record;
  if (!ReadStages(*json, record, error) || !ReadNumbers(*json, record, error) ||
      !ReadPackages(*json, record, error)) {
    return std::nullopt;
  }
  return record;
}
