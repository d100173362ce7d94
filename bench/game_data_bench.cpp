// The level file load and the save, as the game does them at start and after every change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "game_data/game_manager.h"
#include "game_data/load_game_data.h"
#include "game_data/save_record_json.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"
#include "support/bench_folder.h"
#include "support/durable_file.h"

namespace {
// A level file of `count` levels with 12 rows each, like the shipped ones.
std::string LevelFile(int count) {
  std::string text = "<?xml version=\"1.0\"?>\n<levels>\n";
  for (int id = 1; id <= count; ++id) {
    text += "  <level id=\"" + std::to_string(id) + "\" mission=\"" + std::to_string(id % 5 + 1) +
            "\" pos_appear_end=\"0\" maxscore=\"" + std::to_string(5000 + id * 100) +
            "\" bubble=\"30\" timer=\"90\" number_animal=\"2\">\n";
    for (int row = 0; row < 12; ++row) {
      text += row % 2 ? "    <row>2345b12345</row>\n" : "    <row>1234512n45p</row>\n";
    }
    text += "  </level>\n";
  }
  return text + "</levels>\n";
}

std::string BenchDataDir(const char* name) {
  return BenchFolder(name).string();
}

void BM_GenerateData99Levels(benchmark::State& state) {
  debug::SetLogQuiet(true);
  const std::string file = LevelFile(99);
  for (auto _ : state) {
    LoadGameData loader;
    benchmark::DoNotOptimize(loader.GenerateData(file));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
  GameManager::Reset();
}
BENCHMARK(BM_GenerateData99Levels)->Unit(benchmark::kMicrosecond);

// A played-through record: every stage with a result, a few packages.
void FillRecord() {
  GameManager::dataSave = DataSaveModule::Fresh(GameManager::numLevel);
  for (size_t i = 1; i < GameManager::dataSave->stageDatas.size(); ++i) {
    GameManager::dataSave->stageDatas[i] = {static_cast<int32_t>(10000 + i * 37), 3};
  }
  GameManager::dataSave->listPakagesInstalled = {"com.hexpop.game", "com.example.other"};
}

void BM_SaveData(benchmark::State& state) {
  debug::SetLogQuiet(true);
  Paths::dataDir(BenchDataDir("save_data"));
  KeyValueStore::Close();
  FillRecord();
  for (auto _ : state) {
    ++GameManager::dataSave->coin;  // a real change each time, as after a purchase
    benchmark::DoNotOptimize(GameManager::SaveData());
  }
  KeyValueStore::Close();
  GameManager::Reset();
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_WriteFsyncRenameSameBytes(benchmark::State& state) {
  const std::string dir = BenchDataDir("write_fsync_rename");
  FillRecord();
  for (auto _ : state) {
    ++GameManager::dataSave->coin;
    benchmark::DoNotOptimize(
        WriteFileDurably(dir, "Data.json", WriteSaveRecord(*GameManager::dataSave)));
  }
  GameManager::Reset();
}
BENCHMARK(BM_WriteFsyncRenameSameBytes)->Unit(benchmark::kMicrosecond);
}  // namespace
