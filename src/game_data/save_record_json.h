#pragma once
// The save record's stored text: one compact JSON object, keys in field order.

#include <optional>
#include <string>
#include <string_view>

#include "game_data/data_save_module.h"

std::string WriteSaveRecord(const DataSaveModule& record);
// Reads a stored record: keys in any order, unknown keys ignored, a missing key left at its
// constructed value. Nothing (with the reason in `error`) when the text is not JSON, not an
// object, or a known key holds a value of the wrong type or range.
std::optional<DataSaveModule> ReadSaveRecord(std::string_view text, std::string& error);
