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
  // Keys (or entries, as "stageDatas[3].star") whose values had the wrong type or range: each
  // keeps its constructed value and every other key is read.
  std::vector<std::string> badKeys;
  // Why there is no record.
  std::string error;
};
// Reads a stored record: keys in any order, unknown keys ignored, a missing key left at its
// constructed value, and so is a key of the wrong type or range (named in badKeys).
SaveRecordRead ReadSaveRecord(std::string_view text);
