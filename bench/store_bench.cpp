// Cost of saving: the key-value store's durable flush of a 4 KB value, against writing the same
// bytes to a file the classic crash-safe way (write a temporary file, fsync, rename over).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/base/log.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"

namespace {
constexpr size_t kValueBytes = 4096;
const std::string kFolder = "/tmp/hexpop-store-bench";

std::string Value(int64_t n) { return std::string(kValueBytes, static_cast<char>('a' + n % 26)); }

void StoreFlush(benchmark::State& state) {
  debug::SetLogQuiet(true);
  std::filesystem::remove_all(kFolder);
  Paths::dataDir(kFolder);
  KeyValueStore& store = KeyValueStore::instance();
  int64_t n = 0;
  for (auto _ : state) {
    store.SetString("Data", Value(++n));
    if (!store.Flush()) state.SkipWithError("flush failed");
  }
  KeyValueStore::Close();
}

void WriteFsyncRename(benchmark::State& state) {
  std::filesystem::remove_all(kFolder);
  std::filesystem::create_directories(kFolder);
  const std::string target = kFolder + "/Data.json";
  const std::string temporary = target + ".tmp";
  int64_t n = 0;
  for (auto _ : state) {
    const std::string value = Value(++n);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = fd >= 0 && write(fd, value.data(), value.size()) == static_cast<ssize_t>(value.size()) &&
                         fsync(fd) == 0;
    if (fd >= 0) close(fd);
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) state.SkipWithError("write failed");
  }
}
}  // namespace

BENCHMARK(StoreFlush)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(WriteFsyncRename)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
