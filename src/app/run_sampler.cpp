#include "app/run_sampler.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "platform/base/resident_memory.h"
#include "platform/core/world.h"

RunSampler::RunSampler(int64_t everyFrames) : every_(everyFrames) {
  // Room for one period up front, so sampling itself adds nothing to the memory it watches.
  if (every_ > 0) counts_.reserve(static_cast<size_t>(every_));
}

void RunSampler::AfterFrame(int64_t frame, const World& world) {
  if (every_ <= 0) return;
  // Destruction is deferred to the end of a frame, so after it every listed object is live.
  const size_t live = world.objects().size();
  counts_.push_back(live);
  if (frame % every_ != 0) return;
  const auto middle = counts_.begin() + static_cast<std::ptrdiff_t>(counts_.size() / 2);
  std::nth_element(counts_.begin(), middle, counts_.end());
  std::printf("sample: frame=%" PRId64 " objects=%zu objects_median=%zu rss_kb=%" PRId64 "\n",
              frame, live, *middle, ResidentKilobytes());
  std::fflush(stdout);
  counts_.clear();
}
