/*
 * Hands out emptied folders for benchmarks to write in, all beneath one parent folder per process.
 * The parent is a function-local static: madeAtStart forces its construction before main, and its
 * destructor deletes the whole tree at normal exit. Building it also adds its path and file system
 * to the benchmark context.
 */
#include "support/bench_folder.h"

#include <benchmark/benchmark.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string FileSystemName(const fs::path& folder) {
  struct statfs info {};
  if (statfs(folder.c_str(), &info) != 0) return "unknown";
  // The cast lets constants above 0x7FFFFFFF, such as 0x9123683E, match where f_type is a signed
  // 32-bit field.
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:
      return "ext4";
    case 0x01021994:
      return "tmpfs";
    case 0x58465342:
      return "xfs";
    case 0x9123683E:
      return "btrfs";
    case 0x794C7630:
      return "overlayfs";
    case 0x6969:
      return "nfs";
    case 0x65735546:
      return "fuse";
    default:
      return "f_type 0x" + [&] {
        // Sixteen hex digits of a 64-bit value plus the terminator.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%lx", static_cast<unsigned long>(info.f_type));
        return std::string(hex);
      }();
  }
}

// The process's folder, made on first use and removed at exit.
class ProcessFolder {
 public:
  ProcessFolder() {
    const char* chosen = std::getenv("HEXPOP_BENCH_DIR");
    const fs::path parent = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path();
    // The process id keeps benchmark programs running at the same time out of each other's
    // folders.
    path_ = parent / ("hexpop-bench-" + std::to_string(getpid()));
    fs::create_directories(path_);
    benchmark::AddCustomContext("bench_folder",
                                path_.string() + " (" + FileSystemName(path_) + ")");
  }
  ~ProcessFolder() {
    // The overload taking an error_code reports failure without throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const ProcessFolder& Folder() {
  static const ProcessFolder folder;
  return folder;
}

// Made before the benchmarks run, so the context lists it.
[[maybe_unused]] const ProcessFolder& madeAtStart = Folder();
}  // namespace

fs::path BenchFolder(const std::string& name) {
  // Asking for the same name again deletes what the earlier caller wrote there.
  const fs::path dir = Folder().path() / name;
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  fs::create_directories(dir);
  return dir;
}
