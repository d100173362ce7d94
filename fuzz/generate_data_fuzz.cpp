// Feeds arbitrary text to the level file reader: it must never crash, and a load either
// publishes exactly the table it built or leaves the published table alone.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game_data/game_manager.h"
#include "game_data/load_game_data.h"
#include "platform/base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  debug::SetLogQuiet(true);
  const std::map<int32_t, LevelDataModule> before = GameManager::dataDic;
  LoadGameData loader;
  const bool loaded = loader.GenerateData(std::string(reinterpret_cast<const char*>(data), size));
  if (loaded && GameManager::dataDic != loader.dataDic) std::abort();
  if (!loaded && GameManager::dataDic != before) std::abort();
  return 0;
}
