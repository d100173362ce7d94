#pragma once
// For soak runs: every N frames one stdout line with the frame number, the number of live scene
// objects (now, and the median over the frames since the last line) and the resident memory, so
// a script can tell whether either keeps growing. The count at one frame swings with the balls,
// effects and dragons in flight and dips while a scene reloads; the median moves only when
// objects pile up.

#include <cstddef>
#include <cstdint>
#include <vector>

class World;

class RunSampler {
 public:
  // 0 samples nothing.
  explicit RunSampler(int64_t everyFrames);
  // Prints "sample: frame=F objects=N objects_median=M rss_kb=R" when `frame` is a multiple of
  // the period.
  void AfterFrame(int64_t frame, const World& world);

 private:
  int64_t every_;
  std::vector<size_t> counts_;  // live objects after each frame since the last line
};
