/*
 * Keeps the run's facts in one process-wide list, searched linearly by key.
 */
#include "platform/base/run_summary.h"

namespace {
std::vector<std::pair<std::string, std::string>>& Entries() {
  static std::vector<std::pair<std::string, std::string>> entries;
  return entries;
}
}  // namespace

void RunSummary::Set(const std::string& key, std::string value) {
  for (auto& [k, v] : Entries()) {
    if (k == key) {
      // Overwriting in place keeps the key at its first position.
      v = std::move(value);
      return;
    }
  }
  Entries().emplace_back(key, std::move(value));
}

// The reference is to the live list, so later Set and Clear calls show through it.
const std::vector<std::pair<std::string, std::string>>& RunSummary::entries() {
  return Entries();
}

void RunSummary::Clear() {
  Entries().clear();
}
