#pragma once
// Facts about the run that the game reports when it exits (the "result:" line), in insertion order.

#include <string>
#include <utility>
#include <vector>

class RunSummary {
 public:
  static void Set(const std::string& key, std::string value);
  static const std::vector<std::pair<std::string, std::string>>& entries();
  static void Clear();
};
