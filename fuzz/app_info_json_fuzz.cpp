// Feeds arbitrary text to the remote offer record reader: it must never crash, and never read
// more install offers than it promises.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/base/log.h"
#include "services/web/app_info_json.h"
#include "services/web/remote_record_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  debug::SetLogQuiet(true);
  const auto info = AppInfoJSON::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (info.installApps.size() > RemoteRecordReader::kMaxEntries) std::abort();
  return 0;
}
