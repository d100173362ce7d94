// The main of every test program. Each run gets a scratch folder of its own, removed at the end:
// the temporary folder, HOME and the XDG folders point into it, so no test reads or writes the
// user's files and two runs of the same program at once never share a file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace {
void PointInto(const char* variable, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  setenv(variable, folder.c_str(), 1);
}

void UseScratchFolder(const ScratchFolder& scratch) {
  const std::filesystem::path& root = scratch.path();
  PointInto("TMPDIR", root / "tmp");
  PointInto("HOME", root / "home");
  PointInto("XDG_DATA_HOME", root / "home/.local/share");
  PointInto("XDG_CONFIG_HOME", root / "home/.config");
  PointInto("XDG_CACHE_HOME", root / "home/.cache");
  PointInto("XDG_STATE_HOME", root / "home/.local/state");
  PointInto("XDG_RUNTIME_DIR", root / "runtime");
  std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const ScratchFolder scratch("hexpop-run-");
  UseScratchFolder(scratch);
  return RUN_ALL_TESTS();
}
