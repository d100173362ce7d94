// Feeds arbitrary text to the save record reader: it must never crash, and whatever it reads
// (field by field, bad fields at their defaults) must survive being written and read again
// unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game_data/save_record_json.h"
#include "platform/base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  debug::SetLogQuiet(true);
  const auto record =
      ReadSaveRecord(std::string_view(reinterpret_cast<const char*>(data), size)).record;
  if (!record) return 0;
  const SaveRecordRead again = ReadSaveRecord(WriteSaveRecord(*record));
  if (!again.record || !again.badKeys.empty() || !(*again.record == *record)) std::abort();
  return 0;
}
