/*
 * Builds the market link that opens the store app on Android.
 */
#include "screens/store_page.h"

#include "platform/device/device.h"

namespace store_page {
std::string Android() {
  return "market://details?id=" + Device::applicationId();
}
}  // namespace store_page
