// Parsing JSON from outside: a document of many small keys, as a hostile server or a damaged
// save record can hand over. Reading one must stay far below a frame (16.7 ms at 60 fps) per
// megabyte; an object whose keys are searched one by one would take tens of seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "game_data/save_record_json.h"
#include "platform/base/log.h"
#include "platform/formats/json.h"

namespace {
// An object of `bytes` bytes or a little more: keys "k0", "k1", ... each holding 1, and the
// record's own levelMax last.
std::string ObjectOfSmallKeys(size_t bytes) {
  std::string text = "{";
  for (int n = 0; text.size() < bytes; ++n) text += "\"k" + std::to_string(n) + "\":1,";
  return text + "\"levelMax\":7}";
}

void BM_ParseOneMegabyteOfSmallKeys(benchmark::State& state) {
  const std::string text = ObjectOfSmallKeys(1 << 20);
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(JsonValue::Parse(text, error));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseOneMegabyteOfSmallKeys)->Unit(benchmark::kMillisecond);

// The save record read at the start, with `range(0)` unknown keys beside its own.
void BM_ReadSaveRecordWithUnknownKeys(benchmark::State& state) {
  debug::SetLogQuiet(true);
  std::string text = "{";
  for (int64_t n = 0; n < state.range(0); ++n) text += "\"k" + std::to_string(n) + "\":1,";
  text += "\"levelMax\":7}";
  for (auto _ : state) benchmark::DoNotOptimize(ReadSaveRecord(text));
  state.counters["keys"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReadSaveRecordWithUnknownKeys)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
}  // namespace
