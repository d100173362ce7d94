// Feeds arbitrary text to the save record reader: it must never crash, and whatever it reads
// must survive being written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game_data/save_record_json.h"
#include "platform/base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  debug::SetLogQuiet(true);
  std::string error;
  const auto record =
      ReadSaveRecord(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!record) return 0;
  const auto again = ReadSaveRecord(WriteSaveRecord(*record), error);
  if (!again || !(*again == *record)) std::abort();
  return 0;
}
