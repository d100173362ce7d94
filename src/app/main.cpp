#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Pictures (a screen's background, a panel) are hundreds of KB each. The C library would move its
// threshold for giving such blocks their own pages up to the largest freed one, after which a
// scene's pictures, freed when it unloads, stay resident under the next scene's. A fixed
// threshold gives every large block back when it is freed. The picture-decoding workers and the
// audio thread share one heap of their own (the library would give each thread one, up to eight
// a core, whose freed pages stay resident), so what they free serves the next of them.
void GiveLargeBlocksBackWhenFreed() {
#ifdef __GLIBC__
  constexpr int kLargeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  constexpr int kHeaps = 2;  // the main loop's and the one the other threads share
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}
}  // namespace

int main(int argc, char** argv) {
  GiveLargeBlocksBackWhenFreed();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), Usage());
    return 2;
  }
  if (parsed.options->help) {
    std::printf("%s", Usage());
    return 0;
  }
  return RunGame(*parsed.options);
}
