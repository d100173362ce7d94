/*
 * Owns the two SDKs in function-local statics, which are built on first use. Install destroys the
 * SDKs it replaces, so pointers taken earlier from first() or second() become invalid.
 */
#include "services/ads/ad_sdks.h"

#include <utility>

namespace {
std::unique_ptr<FirstAdSdk>& First() {
  static std::unique_ptr<FirstAdSdk> sdk;
  return sdk;
}
std::unique_ptr<SecondAdSdk>& Second() {
  static std::unique_ptr<SecondAdSdk> sdk;
  return sdk;
}
}  // namespace

namespace ad_sdks {
FirstAdSdk* first() {
  return First().get();
}
SecondAdSdk* second() {
  return Second().get();
}

void Install(std::unique_ptr<FirstAdSdk> first, std::unique_ptr<SecondAdSdk> second) {
  First() = std::move(first);
  Second() = std::move(second);
}
}  // namespace ad_sdks
