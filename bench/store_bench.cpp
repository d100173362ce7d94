// Cost of saving: the key-value store's durable flush of a 4 KB value, against writing the same
// bytes to a file the classic crash-safe way (write a temporary file, fsync, rename over, fsync
// the folder).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/base/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"
#include "support/bench_folder.h"
#include "support/durable_file.h"

namespace {
constexpr size_t kValueBytes = 4096;

std::string Value(int64_t n) {
  return std::string(kValueBytes, static_cast<char>('a' + n % 26));
}

void StoreFlush(benchmark::State& state) {
  debug::SetLogQuiet(true);
  Paths::dataDir(BenchFolder("store_flush").string());
  KeyValueStore& store = KeyValueStore::instance();
  int64_t n = 0;
  for (auto _ : state) {
    store.SetString("Data", Value(++n));
    if (!store.Flush()) state.SkipWithError("flush failed");
  }
  KeyValueStore::Close();
}

void WriteFsyncRename(benchmark::State& state) {
  const std::string folder = BenchFolder("write_fsync_rename").string();
  int64_t n = 0;
  for (auto _ : state) {
    if (!WriteFileDurably(folder, "Data.json", Value(++n))) state.SkipWithError("write failed");
  }
}
}  // namespace

BENCHMARK(StoreFlush)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(WriteFsyncRename)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
