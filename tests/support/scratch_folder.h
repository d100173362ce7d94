#pragma once
// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes. Its name holds the process id and a random number, so folders of tests running
// at the same time never meet.

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "hexpop-test-") {
    std::random_device entropy;
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    do {
      path_ = parent / (prefix + std::to_string(getpid()) + "-" + std::to_string(entropy()));
    } while (!std::filesystem::create_directories(path_));
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
