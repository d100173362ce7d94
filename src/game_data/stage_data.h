#pragma once
// One level's result in the save record.

#include <cstdint>

struct StageData {
  int32_t bestScore = 0;  // best score of a won attempt
  int32_t star = 0;       // most stars reached, 0 to 3

  bool operator==(const StageData&) const = default;
};
