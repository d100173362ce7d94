// Feeds arbitrary text to the remote cross-promotion record reader: it must never crash, and
// never read more small products than it promises.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/base/log.h"
#include "services/web/cross_promo_json.h"
#include "services/web/remote_record_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  debug::SetLogQuiet(true);
  const auto promo =
      CrossPromoJSON::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (promo.smart_more_app.small_ad.size() > RemoteRecordReader::kMaxEntries) std::abort();
  return 0;
}
