#pragma once
// The save record's stored text: one compact JSON object, keys in field order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/data_save_module.h"

std::string WriteSaveRecord(const DataSaveModule& record);

struct SaveRecordRead {
  // The record; nothing when the text is not JSON or not an object.
  std::optional<DataSaveModule> record;
  // Keys (or entries, as "stageDatas[3].star") whose values had the wrong type or were out of
  // range, and a missing levelMax or lastLevel: a number out of range is clamped into it (a level
  // reads as 1), anything else keeps its constructed value; every other key is read.
  std::vector<std::string> badKeys;
  // Why there is no record.
  std::string error;
};
// Reads a stored record: keys in any order, unknown keys ignored, a missing key left at its
// constructed value (a missing level reads as 1), and so is a key of the wrong type (named in
// badKeys). Numbers are held to the range a played game can reach (DataSaveModule::kMax...).
SaveRecordRead ReadSaveRecord(std::string_view text);
