// Feeds arbitrary bytes to the key-value store as its database file (a damaged store, a file
// that is not a store, a store of another shape): opening must never crash, and whatever the
// store then saves must read back after reopening.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"

namespace {
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hexpop-fuzz-store-" + std::to_string(getpid()));
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  debug::SetLogQuiet(true);
  KeyValueStore::Close();
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  std::ofstream(Folder() / KeyValueStore::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Paths::dataDir(Folder().string());

  KeyValueStore& store = KeyValueStore::instance();
  const std::string before = store.GetString("Data");
  store.SetString("Data", before + "+");
  const bool saved = store.Flush();
  KeyValueStore::Close();
  if (saved && KeyValueStore::instance().GetString("Data") != before + "+") std::abort();
  KeyValueStore::Close();
  return 0;
}
