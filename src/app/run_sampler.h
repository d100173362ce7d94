#pragma once
// For soak runs: every N frames one stdout line with the frame number, the number of live scene
// objects and the resident memory, so a script can tell whether either keeps growing.

#include <cstdint>

class World;

class RunSampler {
 public:
  // 0 samples nothing.
  explicit RunSampler(int64_t everyFrames) : every_(everyFrames) {}
  // Prints "sample: frame=F objects=N rss_kb=R" when `frame` is a multiple of the period.
  void AfterFrame(int64_t frame, const World& world) const;

 private:
  int64_t every_;
};
